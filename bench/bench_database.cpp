/*
 * Writes a benchmark database through the program's own period and header writers, reusing one
 * PeriodData for every period file. The period stays empty for periods 1 to kMaxPeriods - 1 and is
 * filled only just before the last write, so the earlier files hold no rows. The header is written
 * last, after every period's dates and name have been set.
 */
#include "bench/bench_database.h"

#include <memory>
#include <string>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/session.h"

namespace bench {

using namespace budget;

std::filesystem::path writeBenchDatabase(const std::filesystem::path& dir, const char* name,
                                         int rowsPerLedger) {
  const std::filesystem::path header = dir / (std::string(name) + ".gwb");
  auto db = std::make_unique<BudgetDatabase>();
  db->periodCount = kMaxPeriods;
  resetGroupNames(db->groupNames);
  const DatabasePath path = splitDatabasePath(header.string());
  auto period = std::make_unique<PeriodData>();
  for (int p = 1; p <= kMaxPeriods; ++p) {
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "okres " + std::to_string(p);
    if (p == kMaxPeriods) {
      for (LedgerKind kind : kAllLedgers) {
        // Planned expenses fall due long after today, so that no reminder
        // comes up at opening.
        const char* date = kind == LedgerKind::Planowanie ? "15-03-2099" : "15-03-2011";
        for (int row = 0; row < rowsPerLedger; ++row) {
          period->ledger(kind).append(
              {date, 12.5 + row, 3, "opis operacji numer " + std::to_string(row)});
        }
      }
    }
    // Period p is written to the file suffixed p - 1, so period 1 goes to ".0" and the last period
    // to "." plus kMaxPeriods - 1.
    writePeriodFile(path.file("." + std::to_string(p - 1)), *period);
  }
  writeHeader(path.headerPath(), *db);
  return header;
}

}  // namespace bench
