/*
 * Implements the options dialog's operations on the open Session. view builds an OptionsView from
 * the database table and the loaded period, and each button method edits the table, the period
 * files or the loaded period, after which the caller asks for a new view. selectedPeriod_ is the
 * dialog's only own state: reload and selectPeriod set it, and adding or deleting a period moves
 * it. Adding and deleting a period undo their in-memory changes when writing throws
 * common::FileError, then rethrow it.
 */
#include "budget/mainwin/database_options.h"

#include <memory>

#include "budget/crypto/sealed_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_io.h"
#include "budget/ledgers/period_carry.h"
#include "budget/mainwin/database_file_ops.h"
#include "budget/mainwin/month_names.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

constexpr std::string_view kTitle = "Grosiwo";

void writeHeaderOf(const Session& session) {
  writeHeader(session.path.savedHeaderPath(), session.db(), session.key());
}

}  // namespace

DatabaseOptions::DatabaseOptions(Session& session, const common::Formats& formats,
                                 OptionsInteraction& interaction, bool creating)
    : session_(session), formats_(formats), interaction_(interaction), creating_(creating) {}

OptionsView DatabaseOptions::reload() {
  selectedPeriod_ = session_.currentPeriod;
  return view();
}

OptionsView DatabaseOptions::view() const {
  const BudgetDatabase& db = session_.db();
  OptionsView view;
  view.ownerName = db.ownerName.str();
  view.otherData = db.otherData.str();
  view.createdDate = db.createdDate.str();
  view.lastSaveDate = db.lastSaveDate.str();
  view.periodCount = db.periodCount;
  for (int p = 1; p <= db.periodCount; ++p)
    view.periodNames.push_back(db.periodEntry(p).name.str());
  view.selectedPeriod = selectedPeriod_;
  // The dates come from the loaded period, not the selected one, and stay empty when currentPeriod
  // is outside 1..periodCount.
  if (session_.currentPeriod >= 1 && session_.currentPeriod <= db.periodCount) {
    const AccountingPeriod& current = db.periodEntry(session_.currentPeriod);
    view.periodCreatedDate = std::string(current.createdDate());
    view.periodModifiedDate = std::string(current.modifiedDate());
  }
  view.askBeforeDelete = db.askBeforeDelete;
  // A new database is encrypted only after it has been created.
  view.encryptionAvailable = encryption_ && !creating_ && encryption_->available();
  view.encrypted = session_.key() != nullptr;
  return view;
}

void DatabaseOptions::selectPeriod(int period) {
  // An out-of-range value keeps the previous selection: with 3 periods, selectPeriod(0) or
  // selectPeriod(4) changes nothing.
  if (period >= 1 && period <= session_.db().periodCount) selectedPeriod_ = period;
}

void DatabaseOptions::renamePeriod() {
  AccountingPeriod& entry = session_.db().periodEntry(selectedPeriod_);
  // The answer is converted to the name's own type before the comparison, so an answer equal to
  // the current name leaves both the name and the modified mark alone.
  const decltype(entry.name) typed(interaction_.askPeriodName(entry.name.view()));
  if (typed == entry.name) return;
  entry.name = typed;
  // The name reaches the header with "OK" or the next save of the period;
  // after "Anuluj" only the modified mark keeps it from being lost.
  session_.periodModified = true;
}

void DatabaseOptions::addPeriod() {
  BudgetDatabase& db = session_.db();
  // At kMaxPeriods the command does nothing and shows no message.
  if (db.periodCount >= kMaxPeriods) return;
  const AccountingPeriod& last = db.periodEntry(db.periodCount);
  const std::string fromName = db.periodEntry(session_.currentPeriod).name.str();
  const NewPeriodForm proposal{
      nextPeriodName(last.name.view(), last.createdDate(), formats_.today()), {}};
  const auto form = interaction_.askNewPeriod(proposal, fromName);
  if (!form) return;
  // The loaded period is offered for saving first, and the result decides where the carried data
  // comes from.
  const SaveResult saved =
      writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, interaction_, formats_);

  const int previousPeriod = session_.currentPeriod;
  // Kept to restore the loaded period when the new one cannot be written.
  const auto previousData = std::make_unique<PeriodData>(session_.period());
  // Changes the user chose not to save are not carried over either.
  const PeriodData* carriedFrom = previousData.get();
  const auto stored = std::make_unique<PeriodData>();
  // After the user declines, the carry source is the period as stored on disk; when that cannot be
  // read, nothing is carried and the new period starts empty.
  if (saved == SaveResult::Declined) {
    carriedFrom =
        readPeriodReporting(session_.path, previousPeriod, *stored, interaction_) ? stored.get()
                                                                                   : nullptr;
  }
  // With 4 periods the new one becomes period 5 and is both current and selected.
  db.periodCount = static_cast<std::uint8_t>(db.periodCount + 1);
  const int added = db.periodCount;
  AccountingPeriod& entry = db.periodEntry(added);
  const DateText today = common::todayText(formats_);
  // dates joins the creation date with the modification text, here today's date followed by brak.
  entry.dates = today.str() + "brak";
  entry.name = form->name;
  selectedPeriod_ = added;
  session_.currentPeriod = static_cast<std::uint8_t>(added);
  // carriedFrom points at previousData or stored, never at session_.period(), so clearing the
  // loaded period does not wipe the carry source.
  clearPeriodLedgers(session_.period());
  if (carriedFrom) {
    carryIntoNewPeriod(*carriedFrom, session_.period(), form->carry, today.view(), fromName);
  }
  session_.periodModified = true;
  try {
    writePeriod(session_, added, SaveMode::WithoutQuestion, interaction_, formats_);
  } catch (const common::FileError&) {
    // On failure the count, the current and selected period and the loaded data go back to their
    // state before the add, and the error still reaches the caller.
    rollBackAddedPeriod(previousPeriod, *previousData);
    throw;
  }
  interaction_.showInfo(common::cp("Dodano nowy okres"), kTitle);
}

void DatabaseOptions::rollBackAddedPeriod(int previousPeriod, const PeriodData& previousData) {
  BudgetDatabase& db = session_.db();
  // Valid only right after addPeriod's increment: dropping the count by one removes the added
  // entry from use.
  db.periodCount = static_cast<std::uint8_t>(db.periodCount - 1);
  session_.currentPeriod = static_cast<std::uint8_t>(previousPeriod);
  selectedPeriod_ = previousPeriod;
  session_.period() = previousData;
  // The failed save replaced no file: the database on disk is as it was.
  session_.periodModified = false;
}

void DatabaseOptions::deletePeriod() {
  BudgetDatabase& db = session_.db();
  // A database keeps at least one period; with only one, the user just gets a message.
  if (db.periodCount <= 1) {
    interaction_.showInfo(common::cp("Baza musi zawierać przynajmniej jeden okres!"), kTitle);
    return;
  }
  if (!interaction_.askYesNo(
          common::cp("Za chwile wszystkie dane z bieżącego okresu zostaną utracone. "
                     "Czy usunąć okres ?"),
          common::cp("Usunięcie okresu"))) {
    return;
  }
  // Offered for saving before the table changes, so a saved period is written under its old
  // number.
  const SaveResult saved =
      writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, interaction_, formats_);

  // The renumbered files and the new header are replaced as one step; when it
  // fails the table goes back to the files, which are as they were, and
  // changes the user chose not to save (they were to go with the step) stay
  // on screen, so they stay marked as unsaved.
  const int count = db.periodCount;
  const auto previousTable = db.periods;
  // Later entries shift down over the selected one. With count 4 and period 2 selected, entries 3
  // and 4 move to 2 and 3.
  for (int p = selectedPeriod_; p < count; ++p) db.periodEntry(p) = db.periodEntry(p + 1);
  db.periodCount = static_cast<std::uint8_t>(count - 1);
  try {
    // The header bytes are encoded from the already shifted table and put in stored form with the
    // session key, so they match the renumbered files.
    removePeriodFiles(session_.path, count, selectedPeriod_,
                      crypto::storedForm(session_.key(), encodeHeader(db)));
  } catch (const common::FileError&) {
    db.periods = previousTable;
    db.periodCount = static_cast<std::uint8_t>(count);
    if (saved == SaveResult::Declined) session_.periodModified = true;
    throw;
  }
  // Keeps the selection inside the smaller table: deleting the last of 3 periods moves it from 3
  // to 2.
  if (selectedPeriod_ > db.periodCount) selectedPeriod_ = db.periodCount;
  // Period 1 is loaded whatever was deleted, because the loaded period's number may have shifted
  // or gone.
  session_.currentPeriod = 1;
  readPeriod(session_, 1, interaction_);
}

void DatabaseOptions::changePassword() {
  // Only when the encryption reports the database encrypted does the change go entirely through
  // it; otherwise the plain password below is set.
  if (encryption_ && encryption_->encrypted()) {
    encryption_->changePassword();
    return;
  }
  // Cleared first, so a cancelled prompt leaves no password, and the message then reports that.
  session_.enteredPassword.clear();
  if (const auto typed =
          interaction_.askNewPassword(common::cp("Podanie hasła dostępu do danych"))) {
    session_.enteredPassword = *typed;
  }
  // Marked modified so the new password is saved with the period; it is copied into the database
  // only after the message.
  session_.periodModified = true;
  interaction_.showInfo(session_.enteredPassword.empty()
                            ? common::cp("Nie podano hasła. Dane będą niezabezpieczone")
                            : common::cp("Podano nowe hasło. Dane będą zabezpieczone hasłem"),
                        kTitle);
  session_.db().password = session_.enteredPassword;
}

bool DatabaseOptions::setEncrypted(bool on) {
  // Without an encryption object, turning encryption off counts as success and turning it on as
  // failure.
  if (!encryption_) return !on;
  return on ? encryption_->switchOn() : encryption_->switchOff();
}

std::optional<OptionsOutcome> DatabaseOptions::deleteDatabase() {
  // While a database is being created, deleting it only cancels the creation and touches no file.
  if (creating_) return OptionsOutcome::Cancelled;
  if (!interaction_.confirmDatabaseDeletion(common::cp(session_.path.name),
                                            session_.db().ownerName.view())) {
    return std::nullopt;
  }
  deleteDatabaseFiles(session_.path, session_.db().periodCount);
  return OptionsOutcome::DatabaseDeleted;
}

bool DatabaseOptions::editGroups() { return runGroupEditor(session_, interaction_); }

bool DatabaseOptions::importGroups() { return importGroupNames(session_, interaction_); }

void DatabaseOptions::exportGroups() { exportGroupNames(session_, interaction_); }

void DatabaseOptions::apply(const OptionsFields& fields) {
  BudgetDatabase& db = session_.db();
  db.ownerName = fields.ownerName;
  db.otherData = fields.otherData;
  // Only as many names as both the table and the fields have are copied: with 5 periods and 3
  // names, periods 1 to 3 are renamed and 4 and 5 keep theirs.
  const int named = std::min<int>(db.periodCount, static_cast<int>(fields.periodNames.size()));
  for (int p = 1; p <= named; ++p) {
    db.periodEntry(p).name = fields.periodNames[static_cast<std::size_t>(p - 1)];
  }
  db.askBeforeDelete = fields.askBeforeDelete;
  // The session keeps its own copy of the flag, so both are set.
  session_.askBeforeDelete = fields.askBeforeDelete;
  writeHeaderOf(session_);
}

OptionsOutcome runDatabaseOptions(Session& session, const common::Formats& formats,
                                  OptionsInteraction& interaction, bool creating,
                                  crypto::DatabaseEncryption* encryption) {
  DatabaseOptions options(session, formats, interaction, creating);
  // Set before the dialog runs, because view, changePassword and setEncrypted read it.
  options.setEncryption(encryption);
  return interaction.runOptionsDialog(options);
}

}  // namespace budget
