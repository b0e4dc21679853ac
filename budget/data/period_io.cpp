#include "budget/data/period_io.h"

#include <string>

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/file_transaction.h"
#include "common/date_text.h"

namespace budget {
namespace {

void stampModifiedDate(BudgetDatabase& db, int k, const common::DateText& today) {
  AccountingPeriod& entry = db.periodEntry(k);
  entry.dates = std::string(entry.createdDate()) + today.str();
}

// Today's save stamps: the database's last save and the modified date of
// period k and of the companion.
void stampSaveDates(BudgetDatabase& db, int k, const CompanionPeriod* companion,
                    const common::Formats& formats) {
  const common::DateText today = common::todayText(formats);
  db.lastSaveDate = today;
  stampModifiedDate(db, k, today);
  if (companion) stampModifiedDate(db, companion->number, today);
}

// The files of a save replaced as one step. The save dates are stamped for
// the header being written and stay only when the step succeeds, so a failed
// save does not show today as the last save.
void commitSave(Session& session, int k, const CompanionPeriod* companion,
                const common::Formats& formats) {
  BudgetDatabase& db = session.db();
  const auto previousPeriods = db.periods;
  const common::DateText previousSave = db.lastSaveDate;
  stampSaveDates(db, k, companion, formats);
  try {
    const crypto::DatabaseKey* key = session.key();
    common::FileTransaction step(journalPath(session.path));
    step.stage(session.path.file(".slz"), crypto::storedForm(key, encodeShoppingList(session.shoppingList)));
    step.stage(session.path.file(".snt"), crypto::storedForm(key, encodeNotes(session.notes)));
    step.stage(periodFilePath(session.path, k), crypto::storedForm(key, encodePeriod(session.period())));
    if (companion) {
      step.stage(periodFilePath(session.path, companion->number),
                 crypto::storedForm(key, encodePeriod(*companion->data)));
    }
    // Last, so that a replacement failing half-way (the journal then finishes
    // it at the next opening) most likely leaves a header over existing files.
    step.stage(session.path.savedHeaderPath(), crypto::storedForm(key, encodeHeader(db)));
    step.commit();
  } catch (const common::FileError&) {
    db.lastSaveDate = previousSave;
    db.periods = previousPeriods;
    throw;
  }
}

}  // namespace

std::string periodFilePath(const DatabasePath& path, int k) {
  return path.file("." + std::to_string(k - 1));
}

void reportUnreadableDatabase(common::MessageDialogs& ui) {
  ui.showInfo(common::cp("Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową."),
              common::cp("Błąd podczas odczytu pliku"));
}

bool readPeriodReporting(const DatabasePath& path, int k, PeriodData& period,
                         common::MessageDialogs& ui, const crypto::DatabaseKey* key) {
  if (readPeriodFile(periodFilePath(path, k), period, key)) return true;
  reportUnreadableDatabase(ui);
  return false;
}

bool readPeriod(Session& session, int k, common::MessageDialogs& ui) {
  if (!readPeriodReporting(session.path, k, session.period(), ui, session.key())) return false;
  session.periodModified = false;
  return true;
}

SaveResult writePeriod(Session& session, int k, SaveMode mode, common::MessageDialogs& ui,
                       const common::Formats& formats, const CompanionPeriod* companion) {
  if (!session.periodModified) return SaveResult::NothingToSave;
  if (mode == SaveMode::AskFirst &&
      !ui.askYesNo(common::cp("Czy zapisać zmiany w edytowanym okresie ?"),
                   common::cp("Zamknięcie okresu"))) {
    session.periodModified = false;
    return SaveResult::Declined;
  }
  commitSave(session, k, companion, formats);
  // Cleared only now, so that a failed write keeps the changes marked.
  session.periodModified = false;
  return SaveResult::Saved;
}

bool isOlderProductHeader(const DatabasePath& path) { return path.ext != kHeaderExtension; }

}  // namespace budget
