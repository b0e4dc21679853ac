/*
 * Builds the on-disk database that the options tests share. The session path is the temporary
 * folder plus "dom.gwb", and periodFile and file derive every other name from it. Each period file
 * is written with one expense row of amount p and a fixed income of 100·p. The header is written
 * after all period files, then period n is read into the session, which is marked open.
 * periodMarker reads a file back from disk, whereas loadedMarker looks at the period held in
 * memory.
 */
#include "tests/core/mainwin/options_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"

namespace testing_support {

using namespace budget;

OptionsFixture::OptionsFixture(int periods) {
  // dir.dir() is concatenated directly with the file name here.
  session.path = splitDatabasePath(dir.dir() + "dom.gwb");
  BudgetDatabase& db = session.db();
  db.ownerName = "Jan";
  db.createdDate = "01-01-2011";
  db.lastSaveDate = "01-02-2011";
  // Cast to uint8_t, so only counts up to 255 fit; the tests use 1 to 4.
  db.periodCount = static_cast<std::uint8_t>(periods);
  resetGroupNames(db.groupNames);
  for (int p = 1; p <= periods; ++p) {
    // Two 10-character dates joined together; the options view reports them as created
    // "01-01-2011" and modified "02-01-2011".
    db.periodEntry(p).dates = "01-01-201102-01-2011";
    db.periodEntry(p).name = "okres " + std::to_string(p);
    // A period is too large for the stack.
    const auto data = std::make_unique<PeriodData>();
    data->ledger(LedgerKind::Rozchod).append({"10-01-2011", double(p), 1, "znacznik"});
    // Fixed income slot 0 holds 100·p; for example, period 2 holds 200.0, which a new period added
    // after it is expected to keep.
    data->fixedIncomes[0] = {true, "10", 100.0 * p, "pensja"};
    writePeriodFile(periodFilePath(session.path, p), *data);
  }
  writeHeader(session.path.file(".gwb"), db);
  // The current period must be set before readPeriod; a failed read only marks the test as failed,
  // and construction carries on.
  session.currentPeriod = static_cast<std::uint8_t>(periods);
  EXPECT_TRUE(readPeriod(session, periods, ui));
  session.databaseOpen = true;
}

double OptionsFixture::periodMarker(int p) const {
  const auto data = std::make_unique<PeriodData>();
  // -1 marks an unreadable file, which no fixture amount can be because every amount is positive.
  if (!readPeriodFile(periodFile(p).string(), *data)) return -1;
  // Row 0 must exist; the fixture writes one into every period.
  return data->ledger(LedgerKind::Rozchod).row(0).amount;
}

double OptionsFixture::loadedMarker() const {
  const Ledger& expenses = session.period().ledger(LedgerKind::Rozchod);
  // -1 when the loaded period has no expense row, as in a newly added, empty period.
  return expenses.empty() ? -1 : expenses.row(0).amount;
}

std::filesystem::path OptionsFixture::periodFile(int p) const {
  return periodFilePath(session.path, p);
}

std::filesystem::path OptionsFixture::file(const std::string& extension) const {
  return session.path.file(extension);
}

}  // namespace testing_support
