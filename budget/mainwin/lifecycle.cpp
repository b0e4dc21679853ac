#include "budget/mainwin/lifecycle.h"

#include <memory>
#include <system_error>
#include <utility>

#include "budget/crypto/database_unlock.h"
#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/side_files.h"
#include "budget/ledgers/ledger_texts.h"
#include "budget/mainwin/month_names.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/file_transaction.h"

namespace budget {
namespace {

using common::cp;

constexpr std::string_view kProgramTitle = "Grosiwo";

void removeQuietly(const std::string& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

// Appends the rows while they fit; gives back those that did not.
Ledger appendWhatFits(Ledger& planned, const Ledger& rows) {
  Ledger rest;
  for (const LedgerEntry& row : rows) {
    if (!rest.empty() || !planned.append(row)) rest.append(row);
  }
  return rest;
}

}  // namespace

std::string noDatabaseStatusText() {
  return cp(
      "Brak załadowanej bazy danych. Wczytaj lub stwórz nową bazę danych wybierając "
      "odpowiedną opcję");
}

DatabaseLifecycle::DatabaseLifecycle(Session& session, const common::Formats& formats,
                                     LifecycleInteraction& ui, MainView& view,
                                     SettingsFile& settings)
    : session_(session), formats_(formats), ui_(ui), view_(view), settings_(settings) {}

void DatabaseLifecycle::open(std::optional<std::string> headerPath) {
  // "Nie" drops the changes only once another database really replaces
  // them: a cancelled choice or a database that is not found leaves the
  // loaded period as it was, still marked modified.
  if (session_.databaseOpen && session_.periodModified &&
      writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, ui_, formats_) ==
          SaveResult::Declined) {
    session_.periodModified = true;
  }
  if (!headerPath) headerPath = ui_.chooseDatabaseToOpen();
  if (!headerPath) return;
  const DatabasePath path = splitDatabasePath(*headerPath);
  if (!std::filesystem::is_regular_file(path.headerPath())) {
    // The database that is open stays open, with its changes.
    ui_.showInfo(cp("Nie odnaleziono bazy"), cp("Błąd"));
    return;
  }
  const bool reopening = holdsLockOf(path);
  std::optional<common::LockFile> lock;
  if (!reopening && !(lock = takeLock(path))) return;
  // Checked, with the lock held, before anything of the open database is
  // left: a damaged or foreign file, or a wrong password, is refused while
  // that database stays open, and nothing is written beside it.
  crypto::Unlocking unlocking =
      crypto::unlockAndRecover(path, [this] { return ui_.askSealedPassword(); });
  if (unlocking.refusal != crypto::Refusal::None) {
    lock.reset();  // not left beside the refused file while the message is up
    crypto::reportRefusal(unlocking, ui_);
    return;
  }
  if (reopening) lock = std::exchange(session_.lock, std::nullopt);
  leaveDatabase();
  session_.path = path;
  session_.lock = std::move(lock);
  session_.databaseKey = std::move(unlocking.key);
  bool convertOlder = false;
  bool loaded = false;
  try {
    loaded = readDatabaseFiles(convertOlder);
  } catch (const common::FileError&) {
    session_.lock.reset();
    session_.databaseKey.reset();
    throw;
  }
  if (!loaded) {
    session_.lock.reset();
    session_.databaseKey.reset();
    return;
  }
  if (convertOlder) {
    session_.periodModified = true;
    writeHeader(session_.path.savedHeaderPath(), session_.db(), session_.key());
    removeQuietly(session_.path.headerPath());
    session_.path.ext = std::string(kHeaderExtension);
  }
  if (!checkPassword()) return;
  enterDatabaseLook();
  if (reminders_) {
    reminders_->databaseOpened();
    view_.refreshLedgerGrids();
    view_.refreshCurrentTab();
  }
  rememberOpenedDatabase();
}

bool DatabaseLifecycle::readDatabaseFiles(bool& convertOlder) {
  const DatabasePath& path = session_.path;
  const crypto::DatabaseKey* key = session_.key();
  readShoppingList(path.file(".slz"), session_.shoppingList, key);
  convertOlder = isOlderProductHeader(path);
  if (convertOlder) {
    ui_.showInfo(cp("Otworzono bazę programu Kaletko 5.0. Dane zostaną zapisane jako baza "
                    "programu Grosiwo"),
                 cp("Informacja"));
  }
  readNotes(path.file(".snt"), session_.notes, key);
  readHeader(path.headerPath(), session_.db(), key);
  readDictionaryReporting();
  const int lastPeriod = session_.db().periodCount;  // 1..100, as the header reader keeps it
  session_.currentPeriod = static_cast<std::uint8_t>(lastPeriod);
  return readPeriod(session_, lastPeriod, ui_);
}

void DatabaseLifecycle::readDictionaryReporting() {
  if (const auto problem = readDictionary(session_.path.file(".gwo"), session_.dictionary, session_.key())) {
    ui_.showInfo(*problem, "Uwaga");
  }
}

bool DatabaseLifecycle::holdsLockOf(const DatabasePath& path) const {
  return session_.lock && session_.lock->path() == lockPath(path);
}

std::optional<common::LockFile> DatabaseLifecycle::takeLock(const DatabasePath& path) {
  auto lock = common::LockFile::acquire(lockPath(path));
  if (!lock) {
    ui_.showInfo(cp("Baza danych jest już otwarta w innym oknie programu Grosiwo."),
                 kProgramTitle);
  }
  return lock;
}

bool DatabaseLifecycle::checkPassword() {
  const auto& password = session_.db().password;
  // An encrypted database asked for its password before it was read.
  if (password.empty() || session_.key()) return true;
  session_.enteredPassword = ui_.askPassword();
  if (session_.enteredPassword == password) return true;
  ui_.showInfo(cp("Podano złe hasło dostępu"), cp("UWAGA !"));
  leaveDatabase();
  return false;
}

void DatabaseLifecycle::enterDatabaseLook() {
  session_.databaseOpen = true;
  session_.askBeforeDelete = session_.db().askBeforeDelete;
  view_.showDatabaseLook(true);
  view_.showDatabaseData();
  view_.periodChanged();
  view_.refreshCurrentTab();
}

void DatabaseLifecycle::leaveDatabase() {
  session_.databaseOpen = false;
  // Changes the user chose not to save go with the database.
  session_.periodModified = false;
  session_.lock.reset();
  session_.databaseKey.reset();
  view_.setStatusText(noDatabaseStatusText());
  resetDatabaseData();
  view_.showDatabaseLook(false);
  view_.showMainMenuTab();
  view_.periodChanged();
}

void DatabaseLifecycle::rememberOpenedDatabase() {
  rememberDatabase(settings_.values.config, session_.path.savedHeaderPath());
  view_.recentDatabasesChanged();
  settings_.save();
}

void DatabaseLifecycle::create() {
  if (session_.databaseOpen) {
    ui_.showInfo(cp("Baza już istnieje. Zamknij istniejącą bazę"), kProgramTitle);
    return;
  }
  view_.setStatusText(cp("Podaj nazwę nowo tworzonej bazy"));
  const auto chosen = ui_.chooseDatabaseToCreate();
  if (!chosen) {
    view_.refreshCurrentTab();
    ui_.showInfo(cp("Operację anulowano"), kProgramTitle);
    return;
  }
  const DatabasePath path = splitDatabasePath(*chosen);
  auto lock = takeLock(path);
  if (!lock) return;
  resetDatabaseData();
  session_.databaseKey.reset();  // a new database starts plain
  resetGroupNames(session_.db().groupNames);
  session_.path = path;
  session_.lock = std::move(lock);
  fillNewDatabase();
  session_.periodModified = true;
  try {
    writePeriod(session_, 1, SaveMode::WithoutQuestion, ui_, formats_);
  } catch (const common::FileError&) {
    session_.lock.reset();
    throw;
  }
  view_.setStatusText("");
  if (!ui_.runNewDatabaseOptions()) {
    view_.refreshCurrentTab();
    ui_.showInfo(cp("Operację anulowano"), kProgramTitle);
    // Periods added inside the options dialog have files of their own.
    for (int p = 1; p <= session_.db().periodCount; ++p) {
      removeQuietly(periodFilePath(session_.path, p));
    }
    removeQuietly(session_.path.savedHeaderPath());
    session_.lock.reset();
    resetDatabaseData();
    return;
  }
  readDictionaryReporting();
  enterDatabaseLook();
  view_.showMainMenuTab();
  rememberOpenedDatabase();
}

void DatabaseLifecycle::fillNewDatabase() {
  BudgetDatabase& db = session_.db();
  const common::DateText today = common::todayText(formats_);
  db.ownerName = "Anonimowy";
  db.otherData = "brak";
  db.askBeforeDelete = true;
  db.createdDate = today;
  db.lastSaveDate = "Brak";
  db.password.clear();
  db.periods = {};
  db.periodCount = 1;
  db.periodEntry(1).dates = today.str() + "brak";
  db.periodEntry(1).name = longMonthName(formats_.today().month);
  clearPeriodLedgers(db.period);
  session_.currentPeriod = 1;
  session_.askBeforeDelete = true;
}

void DatabaseLifecycle::save() {
  if (!session_.databaseOpen) {
    ui_.showInfo(cp("Brak załadowanej bazy"), kProgramTitle);
    return;
  }
  writePeriod(session_, session_.currentPeriod, SaveMode::WithoutQuestion, ui_, formats_);
  view_.showDatabaseData();
}

void DatabaseLifecycle::saveAs() {
  if (!session_.databaseOpen) return;
  const auto chosen = ui_.chooseDatabaseToCreate();
  if (!chosen) return;
  const DatabasePath newPath = splitDatabasePath(*chosen);
  const bool samePlace = holdsLockOf(newPath);
  std::optional<common::LockFile> lock;
  if (!samePlace && !(lock = takeLock(newPath))) return;
  // Nothing in memory changes until the copy is complete, so a failure
  // leaves the open database and its unsaved changes as they were.
  const std::vector<std::string> lost = writeCopyTo(newPath);
  session_.path = newPath;
  if (!samePlace) session_.lock = std::move(lock);
  session_.periodModified = false;
  view_.showDatabaseData();
  if (!lost.empty()) {
    std::string names;
    for (const std::string& name : lost) names += "\n" + name;
    ui_.showInfo(cp("Tych okresów nie udało się odczytać ze starej bazy; w nowej bazie są puste:") +
                     names,
                 kProgramTitle);
  }
  ui_.showInfo(cp("Dane zostały zapisane pod nową nazwą"), kProgramTitle);
}

// The whole database written under the new path as one step: the loaded
// period from memory, the other periods as a save writes them (see
// savedPeriodBytes; an unreadable one becomes an empty period and is named
// in the result), the shopping list, notes and dictionary from memory, and
// the header with today as the save date and every period's modification
// date.
std::vector<std::string> DatabaseLifecycle::writeCopyTo(const DatabasePath& newPath) {
  BudgetDatabase& db = session_.db();
  const auto previousTable = db.periods;
  const common::DateText previousSave = db.lastSaveDate;
  const common::DateText today = common::todayText(formats_);
  db.lastSaveDate = today;
  for (int p = 1; p <= db.periodCount; ++p) {
    db.periodEntry(p).dates = std::string(db.periodEntry(p).createdDate()) + today.str();
  }
  std::vector<std::string> lost;
  try {
    // A copy of an encrypted database is sealed with the same key.
    const crypto::DatabaseKey* key = session_.key();
    common::FileTransaction step(journalPath(newPath));
    step.stage(periodFilePath(newPath, session_.currentPeriod),
               crypto::storedForm(key, encodePeriod(session_.period())));
    const auto other = std::make_unique<PeriodData>();
    for (int p = 1; p <= db.periodCount; ++p) {
      if (p == session_.currentPeriod) continue;
      bool readable = false;
      step.stage(periodFilePath(newPath, p),
                 savedPeriodBytes(periodFilePath(session_.path, p), *other, readable, key));
      if (!readable) lost.push_back(db.periodEntry(p).name.str());
    }
    step.stage(newPath.file(".slz"), crypto::storedForm(key, encodeShoppingList(session_.shoppingList)));
    step.stage(newPath.file(".snt"), crypto::storedForm(key, encodeNotes(session_.notes)));
    step.stage(newPath.file(".gwo"), crypto::storedForm(key, encodeDictionary(session_.dictionary)));
    step.stage(newPath.savedHeaderPath(), crypto::storedForm(key, encodeHeader(db)));
    step.commit();
  } catch (const common::FileError&) {
    db.periods = previousTable;
    db.lastSaveDate = previousSave;
    throw;
  }
  return lost;
}

void DatabaseLifecycle::close() {
  if (!session_.databaseOpen) {
    ui_.showInfo(cp("Brak bazy danych"), kProgramTitle);
    return;
  }
  if (!ui_.askYesNo(cp("Czy zamknąć bazę ?"), cp("Zamknięcie bazy"))) return;
  // Saved before the database is marked closed, so a failed write keeps it open.
  writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, ui_, formats_);
  leaveDatabase();
  view_.showDatabaseData();
}

void DatabaseLifecycle::switchPeriod(int period, const Ledger* copiedPlannedRows) {
  if (period == session_.currentPeriod) return;
  writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, ui_, formats_);
  const std::uint8_t previous = session_.currentPeriod;
  session_.currentPeriod = static_cast<std::uint8_t>(period);
  const bool loaded = readPeriod(session_, period, ui_);
  if (!loaded) {
    // Back to the period left, so an unreadable file is never overwritten
    // with what little could be read of it.
    session_.currentPeriod = previous;
    readPeriod(session_, previous, ui_);
  } else if (copiedPlannedRows) {
    Ledger& planned = session_.period().ledger(LedgerKind::Planowanie);
    session_.periodModified = true;
    // Rows that do not fit stay only in the period they were copied from.
    if (!appendWhatFits(planned, *copiedPlannedRows).empty()) reportFullPlannedLedger();
    view_.showMainMenuTab();
  }
  showLoadedPeriod(loaded);
}

void DatabaseLifecycle::carryPlannedRows(const PendingPlannedCopy& copy) {
  if (!copy.moved) {
    switchPeriod(copy.targetPeriod, copy.rows.get());
    return;
  }
  Ledger& planned = session_.period().ledger(LedgerKind::Planowanie);
  auto arrival = std::make_unique<PeriodData>();
  if (!readPeriodReporting(session_.path, copy.targetPeriod, *arrival, ui_)) {
    planned = *copy.rows;
    showLoadedPeriod(false);
    return;
  }
  // The period left keeps the rows that do not fit where they go; both
  // periods are written in one step, so the rows are always in one file.
  planned = appendWhatFits(arrival->ledger(LedgerKind::Planowanie), *copy.rows);
  const bool someStayed = !planned.empty();
  const CompanionPeriod companion{copy.targetPeriod, arrival.get()};
  SaveResult saved = SaveResult::NothingToSave;
  try {
    saved = writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, ui_, formats_,
                        &companion);
  } catch (const common::FileError&) {
    planned = *copy.rows;
    throw;
  }
  session_.period() = *arrival;
  session_.currentPeriod = static_cast<std::uint8_t>(copy.targetPeriod);
  // "Nie" left both files as they were: the rows arrived only in memory.
  session_.periodModified = saved != SaveResult::Saved && !copy.rows->empty();
  if (someStayed) reportFullPlannedLedger();
  view_.showMainMenuTab();
  showLoadedPeriod(true);
}

void DatabaseLifecycle::showLoadedPeriod(bool loaded) {
  // The window shows the new period before the reminders are shown over it.
  view_.periodChanged();
  view_.showDatabaseData();
  if (loaded && reminders_) {
    reminders_->periodLoaded();
    view_.refreshLedgerGrids();
  }
}

void DatabaseLifecycle::reportFullPlannedLedger() {
  ui_.showInfo(fullLedgerMessage(LedgerKind::Planowanie), kProgramTitle);
}

void DatabaseLifecycle::firstPaint(const std::optional<std::string>& commandLineDatabase,
                                   const std::function<void()>& showStartupTip) {
  if (commandLineDatabase) {
    open(*commandLineDatabase);
    return;
  }
  if (showStartupTip) showStartupTip();
  settings_.save();
  const TconfigGW& config = settings_.values.config;
  const std::string recent = config.recentDatabases[0];
  if (recent.empty()) {
    if (ui_.askYesNo(cp("Czy stworzyć nową bazę danych?"), "Pytanie")) create();
    return;
  }
  if (config.pytajOostatniaBaze && ui_.askYesNo(cp("Czy otworzyć ostatnio używaną bazę?") + "\n\n" +
                                                    common::utf8ToCp1250(recent),
                                                "Pytanie")) {
    open(recent);
  }
}

bool DatabaseLifecycle::prepareExit() {
  if (settings_.values.config.pytajPrzedZamknieciem &&
      !ui_.askYesNo(cp("Czy chcesz zakończyć pracę?"), cp("Zakończenie pracy"))) {
    return false;
  }
  if (session_.databaseOpen) {
    writePeriod(session_, session_.currentPeriod, SaveMode::AskFirst, ui_, formats_);
  }
  return true;
}

void DatabaseLifecycle::databaseDeleted() {
  leaveDatabase();
  view_.showDatabaseData();
  ui_.showInfo(cp("Usunięto bazę danych. Wszystkie pliki bazy zostały skasowane"), kProgramTitle);
}

void DatabaseLifecycle::resetDatabaseData() {
  BudgetDatabase& db = session_.db();
  db.bankAccounts = {};
  for (FixedIncome& income : db.period.fixedIncomes) income = {false, "  ", 0.0, ""};
  for (FixedExpense& expense : db.period.fixedExpenses) expense = {false, 1, 0.0, ""};
  session_.shoppingList = {};
  session_.notes = {};
}

}  // namespace budget
