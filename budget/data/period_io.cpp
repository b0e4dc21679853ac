#include "budget/data/period_io.h"

#include <string>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/side_files.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

// Today's save stamps: the database's last save and period k's modified date.
void stampSaveDates(BudgetDatabase& db, int k, const common::Formats& formats) {
  const common::DateText today = common::todayText(formats);
  db.lastSaveDate = today;
  AccountingPeriod& entry = db.periodEntry(k);
  entry.dates = std::string(entry.createdDate()) + today.str();
}

}  // namespace

std::string periodFilePath(const DatabasePath& path, int k) {
  return path.file("." + std::to_string(k - 1));
}

bool readPeriod(Session& session, int k, common::MessageDialogs& ui) {
  if (!readPeriodFile(periodFilePath(session.path, k), session.period())) {
    ui.showInfo(common::cp("Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową."),
                common::cp("Błąd podczas odczytu pliku"));
    return false;
  }
  session.periodModified = false;
  return true;
}

SaveResult writePeriod(Session& session, int k, SaveMode mode, common::MessageDialogs& ui,
                       const common::Formats& formats) {
  if (!session.periodModified) return SaveResult::NothingToSave;
  if (mode == SaveMode::AskFirst &&
      !ui.askYesNo(common::cp("Czy zapisać zmiany w edytowanym okresie ?"),
                   common::cp("Zamknięcie okresu"))) {
    session.periodModified = false;
    return SaveResult::Declined;
  }
  writeShoppingList(session.path.file(".slz"), session.shoppingList);
  writeNotes(session.path.file(".snt"), session.notes);
  stampSaveDates(session.db(), k, formats);
  writeHeader(session.path.savedHeaderPath(), session.db());
  writePeriodFile(periodFilePath(session.path, k), session.period());
  // Cleared only now, so that a failed write keeps the changes marked.
  session.periodModified = false;
  return SaveResult::Saved;
}

bool isOlderProductHeader(const DatabasePath& path) { return path.ext != kHeaderExtension; }

}  // namespace budget
