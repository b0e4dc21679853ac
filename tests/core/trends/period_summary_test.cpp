// The cross-period summary over a small database of real period files.

#include "budget/trends/period_summary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "tests/support/temp_dir.h"

namespace budget::trends {
namespace {

constexpr int kFood = 1;    // "ŻYWNOŚĆ", position 0
constexpr int kEnergy = 5;  // "PRĄD", position 4
constexpr int kUpper = 40;  // above the "DOKONANE" code: position 38

// Every row gets the description "x". The group code defaults to 1 and is narrowed to a byte, as
// the file format stores it.
void add(PeriodData& period, LedgerKind kind, const char* date, double amount, int code = 1) {
  period.ledger(kind).append(
      LedgerEntry(DateText(date), amount, static_cast<std::uint8_t>(code), Description("x")));
}

// Three periods of a household, written with the program's own writer.
class ThreePeriods : public ::testing::Test {
 protected:
  // Period k gets food rows of 100·k and 10, and an energy row of 50·k. It also gets income of
  // 3000 + k, two plan rows and four ROR 1 rows. Each period is written to its own file at
  // periodFilePath(path_, k) before any test runs.
  void SetUp() override {
    path_.dir = dir_.dir();
    path_.name = "dom";
    path_.ext = ".gwb";
    for (int k = 1; k <= 3; ++k) {
      PeriodData period;
      add(period, LedgerKind::Rozchod, "05-01-2026", 100.0 * k, kFood);
      add(period, LedgerKind::Rozchod, "20-01-2026", 10.0, kFood);
      add(period, LedgerKind::Rozchod, "10-01-2026", 50.0 * k, kEnergy);
      // Only period 2 has this row, which changes its last date to 31-01-2026 and its expense
      // total to 317.
      if (k == 2) add(period, LedgerKind::Rozchod, "31-01-2026", 7.0, kUpper);
      add(period, LedgerKind::Przychod, "01-01-2026", 3000.0 + k);
      add(period, LedgerKind::Planowanie, "15-02-2026", 80.0, kFood);
      // This plan sits under kDoneGroupCode, and the tests expect it to be left out of planned,
      // which stays 80.
      add(period, LedgerKind::Planowanie, "15-02-2026", 999.0, kDoneGroupCode);
      add(period, LedgerKind::Ror1, "02-01-2026", 1000.0, 1);  // ZASILENIE
      add(period, LedgerKind::Ror1, "03-01-2026", 200.0, 2);   // OBCIĄŻENIE
      add(period, LedgerKind::Ror1, "04-01-2026", 5.0, 3);     // OPŁATY
      add(period, LedgerKind::Ror1, "05-01-2026", 1.5, 6);     // %% MA
      writePeriodFile(periodFilePath(path_, k), period);
    }
    // The names are indexed by period number minus one, so "luty" belongs to period 2.
    request_.periodNames = {"styczeń", "luty", "marzec"};
  }

  // The reader counts every call in reads_, so a test can tell which periods came from disk and
  // which did not.
  PeriodReader reader() {
    return [this](int number, PeriodData& into) {
      ++reads_;
      return readPeriodFile(periodFilePath(path_, number), into);
    };
  }

  testing_support::TempDir dir_;
  DatabasePath path_;
  SummaryRequest request_;
  std::atomic<bool> cancel_{false};
  int reads_ = 0;
};

TEST_F(ThreePeriods, EveryPeriodIsSummedFromItsFile) {
  const PeriodSummary summary = summarizePeriods(request_, reader(), cancel_);
  ASSERT_EQ(summary.periods.size(), 3u);
  EXPECT_TRUE(summary.unreadable.empty());
  EXPECT_FALSE(summary.cancelled);
  for (int k = 1; k <= 3; ++k) {
    const PeriodFigures& f = summary.periods[static_cast<std::size_t>(k - 1)];
    SCOPED_TRACE(k);
    EXPECT_EQ(f.number, k);
    EXPECT_EQ(f.name, request_.periodNames[static_cast<std::size_t>(k - 1)]);
    // For k = 2 this is 200 + 10 = 210 over two rows.
    EXPECT_DOUBLE_EQ(f.groupSums[0], 100.0 * k + 10.0);
    EXPECT_EQ(f.groupCounts[0], 2);
    EXPECT_DOUBLE_EQ(f.groupSums[4], 50.0 * k);
    EXPECT_EQ(f.groupCounts[4], 1);
    EXPECT_DOUBLE_EQ(f.income, 3000.0 + k);
    EXPECT_DOUBLE_EQ(f.planned, 80.0);  // the done plan is not a plan any more
    // Codes 1 and 6 add and codes 2 and 3 subtract: 1000 − 200 − 5 + 1.5 = 796.5. The ROR 2
    // balance stays 0.
    EXPECT_DOUBLE_EQ(f.accountBalances[0], 1000.0 - 200.0 - 5.0 + 1.5);
    EXPECT_DOUBLE_EQ(f.accountBalances[1], 0.0);
    EXPECT_EQ(f.firstDate.view(), "01-01-2026");
    EXPECT_EQ(f.lastDate.view(), k == 2 ? "31-01-2026" : "20-01-2026");
  }
  // Code 40 lies beyond "DOKONANE": group position 38, counted once.
  EXPECT_DOUBLE_EQ(summary.periods[1].groupSums[38], 7.0);
  // Only Rozchod rows count as expenses: 200 + 10 (food), 100 (energy, 50·2) and 7 (code 40). The
  // ROR 1 rows add nothing.
  EXPECT_DOUBLE_EQ(summary.periods[1].expenses, 200.0 + 10.0 + 100.0 + 7.0);
  EXPECT_EQ(reads_, 3);
}

TEST_F(ThreePeriods, LoadedPeriodComesFromMemoryWithItsUnsavedChanges) {
  PeriodData loaded;
  ASSERT_TRUE(readPeriodFile(periodFilePath(path_, 3), loaded));
  add(loaded, LedgerKind::Rozchod, "25-01-2026", 1000.0, kEnergy);  // not saved yet
  // The unsaved figures are handed in with the number 3, so summarizePeriods uses them in place of
  // file 3.
  request_.loaded = summarizePeriod(loaded);
  request_.loaded->number = 3;

  const PeriodSummary summary = summarizePeriods(request_, reader(), cancel_);
  ASSERT_EQ(summary.periods.size(), 3u);
  // The 150 comes from the written energy row (50·3) and the 1000 from the unsaved one.
  EXPECT_DOUBLE_EQ(summary.periods[2].groupSums[4], 150.0 + 1000.0);
  EXPECT_EQ(summary.periods[2].groupCounts[4], 2);
  // The name still comes from request_.periodNames, not from the loaded figures.
  EXPECT_EQ(summary.periods[2].name, "marzec");
  EXPECT_EQ(reads_, 2);  // its file was never read
}

TEST_F(ThreePeriods, DamagedFileIsNamedAndLeftOut) {
  // Cut inside the first ledger: no end record, no fixed slots.
  std::filesystem::resize_file(periodFilePath(path_, 2), 100);
  std::vector<int> reported;
  const PeriodSummary summary = summarizePeriods(
      request_, reader(), cancel_, [&](const PeriodFigures* figures, int done, int total) {
        EXPECT_EQ(total, 3);
        // The callback gets null figures for a period that could not be read. Recording −done in
        // that case gives {1, −2, 3}, which shows the order and which period failed.
        reported.push_back(figures ? figures->number : -done);
      });
  ASSERT_EQ(summary.periods.size(), 2u);
  EXPECT_EQ(summary.periods[0].number, 1);
  EXPECT_EQ(summary.periods[1].number, 3);
  ASSERT_EQ(summary.unreadable.size(), 1u);
  EXPECT_EQ(summary.unreadable[0].number, 2);
  EXPECT_EQ(summary.unreadable[0].name, "luty");
  EXPECT_EQ(reported, (std::vector<int>{1, -2, 3}));
}

TEST_F(ThreePeriods, MissingFileIsNamedToo) {
  std::filesystem::remove(periodFilePath(path_, 1));
  const PeriodSummary summary = summarizePeriods(request_, reader(), cancel_);
  ASSERT_EQ(summary.unreadable.size(), 1u);
  EXPECT_EQ(summary.unreadable[0].number, 1);
  EXPECT_EQ(summary.periods.size(), 2u);
}

TEST_F(ThreePeriods, CancellingStopsBetweenPeriods) {
  const PeriodSummary summary =
      summarizePeriods(request_, reader(), cancel_, [&](const PeriodFigures*, int done, int) {
        // The flag is set after the first report, and only one read happens, so it is checked
        // before the next file is opened.
        if (done == 1) cancel_ = true;
      });
  EXPECT_TRUE(summary.cancelled);
  ASSERT_EQ(summary.periods.size(), 1u);
  EXPECT_EQ(summary.periods[0].number, 1);
  EXPECT_EQ(reads_, 1);
}

TEST(PercentChange, AgainstThePreviousValue) {
  // The expected values fit (current − previous) / |previous| × 100. For example, −100 to −50
  // gives 50 / 100 = +50, and a previous value of 0 gives no result.
  EXPECT_DOUBLE_EQ(*percentChange(200.0, 250.0), 25.0);
  EXPECT_DOUBLE_EQ(*percentChange(200.0, 100.0), -50.0);
  EXPECT_DOUBLE_EQ(*percentChange(-100.0, -50.0), 50.0);  // a debit that shrank
  EXPECT_FALSE(percentChange(0.0, 10.0));
}

}  // namespace
}  // namespace budget::trends
