/*
 * Tests the per-group analysis. The balance functions sum expense rows per group, total income and
 * build a span from the readable expense dates. The forecast functions do the same over planning
 * rows, leaving out rows marked done. showGroupAnalysis turns a result into grid texts with the
 * given decimal separator, and gridCopyText and proportionalColumnWidths serve the grid. Each test
 * builds a period with PeriodFixture, computes, then checks numbers or texts. showGroupAnalysis
 * keeps the span already in a GroupTabTexts when the new result has none, so reusing one texts
 * object across calls is part of what is tested.
 */
#include "budget/analysis/group_analysis.h"

#include <gtest/gtest.h>

#include <numeric>

#include "budget/analysis/grid_text.h"
#include "budget/ledgers/grid_layout.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"
#include "tests/support/fixed_clock.h"

namespace {

using namespace budget;
using analysis_testing::PeriodFixture;
using K = LedgerKind;

// Captions and group names are CP1250; this converts them for comparison with this file's UTF-8
// literals.
std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

// Adds the share column (index 3), skipping groups without rows, so a test can check that the
// shares come to 100 within rounding. The sign is stripped before parsing and then reapplied:
// "-11,11" adds -11.11.
double percentSum(const GroupTabTexts& texts) {
  double sum = 0.0;
  for (const auto& row : texts.rows) {
    if (row[3].empty()) continue;
    // parseAmount reads no sign
    const bool negative = row[3].front() == '-';
    const double share = common::parseAmount(negative ? row[3].substr(1) : row[3]);
    sum += negative ? -share : share;
  }
  return sum;
}

TEST(TotalBalance, CountsEveryRowAndSpansTheReadableDates) {
  PeriodFixture f;
  f.add(K::Rozchod, "10-03-2011", 30.0, 1)
      .add(K::Rozchod, "02-01-2011", 10.0, 32)  // entry 31 carries code 32
      .add(K::Rozchod, "bad date  ", 60.0, 1)   // counted, but moves no date
      .add(K::Rozchod, "28-12-2011", 100.0, 61)
      .add(K::Przychod, "01-01-2030", 500.0)
      .add(K::Przychod, "01-01-2000", 250.0);
  const GroupAnalysis balance = ComputeTotalBalance(f.period(), f.names(), GroupOrder::Grupami);
  // 200 is 30 + 10 + 60 + 100, the bad-date row included. The 750 of income is summed whatever its
  // dates, yet its 2000 and 2030 dates do not widen the span.
  EXPECT_DOUBLE_EQ(balance.total, 200.0);
  EXPECT_DOUBLE_EQ(balance.income, 750.0);
  EXPECT_EQ(utf8(balance.kindCaption), "Całkowity");
  EXPECT_EQ(balance.span, "Od 02-01-2011 do 28-12-2011");
  // Index 0 holds code 1: the rows of 30 and 60 give count 2 and sum 90. Index 30 holds code 32
  // and index 59 holds code 61, so the index is not simply the code minus one.
  EXPECT_EQ(balance.totals[0].count, 2);
  EXPECT_DOUBLE_EQ(balance.totals[0].sum, 90.0);
  EXPECT_EQ(balance.totals[30].name, "INNE16");
  EXPECT_EQ(balance.totals[30].count, 1);
  EXPECT_EQ(balance.totals[59].count, 1);

  GroupTabTexts texts;
  showGroupAnalysis(texts, balance, ',');
  EXPECT_EQ(texts.total, "200,00");
  EXPECT_EQ(texts.income, "750,00");
  // Group names are padded with spaces to a fixed width.
  EXPECT_EQ(utf8(texts.rows[0][0]), "ŻYWNOŚĆ   ");
  // The share 45,00 is 90 / 200 * 100.
  const GroupRowTexts food = {texts.rows[0][0], "2", "90,00", "45,00"};
  EXPECT_EQ(texts.rows[0], food);
  // A group without rows shows count "0" with blank sum and share.
  const GroupRowTexts empty = {texts.rows[1][0], "0", "", ""};
  EXPECT_EQ(texts.rows[1], empty);
  EXPECT_NEAR(percentSum(texts), 100.0, 0.03);
}

TEST(TotalBalance, AnUnreadableFirstDateGivesWayToTheReadableOnes) {
  PeriodFixture f;
  // The blank first date must not seed the span. Only 04-05 and 01-05 count, giving 01-05 to
  // 04-05.
  f.add(K::Rozchod, "          ", 5.0, 2).add(K::Rozchod, "04-05-2011", 5.0, 2);
  f.add(K::Rozchod, "01-05-2011", 5.0, 2);
  EXPECT_EQ(ComputeTotalBalance(f.period(), f.names(), GroupOrder::Grupami).span,
            "Od 01-05-2011 do 04-05-2011");
}

TEST(TotalBalance, WithoutExpensesKeepsTheEarlierSpanAndShowsOnlyNames) {
  PeriodFixture f;
  f.add(K::Rozchod, "01-02-2011", 20.0, 3).add(K::Przychod, "01-02-2011", 80.0);
  GroupTabTexts texts;
  showGroupAnalysis(texts, ComputeTotalBalance(f.period(), f.names(), GroupOrder::Rosnaco), ',');
  ASSERT_EQ(texts.span, "Od 01-02-2011 do 01-02-2011");

  // Expenses that cancel out to exactly 0 count as none.
  f.add(K::Rozchod, "05-02-2011", -20.0, 4);
  const GroupAnalysis none = ComputeTotalBalance(f.period(), f.names(), GroupOrder::Rosnaco);
  EXPECT_FALSE(none.hasFigures);
  EXPECT_FALSE(none.span);
  showGroupAnalysis(texts, none, ',');
  // The span from the previous call on the same texts survives.
  EXPECT_EQ(texts.span, "Od 01-02-2011 do 01-02-2011");
  EXPECT_EQ(texts.total, "0,00");
  EXPECT_EQ(texts.income, "80,00");
  for (std::size_t k = 0; k < texts.rows.size(); ++k) {
    // Without figures the rows stay in group order, even though Rosnaco was asked, and carry names
    // only.
    EXPECT_EQ(texts.rows[k][0], groupName(f.names(), groupCodeFromIndex(static_cast<int>(k))));
    EXPECT_EQ(texts.rows[k][1] + texts.rows[k][2] + texts.rows[k][3], "") << k;
  }
}

TEST(TotalBalance, FirstComputationWithoutExpensesLeavesSpanUnfilled) {
  PeriodFixture f;
  GroupTabTexts texts;
  showGroupAnalysis(texts, ComputeTotalBalance(f.period(), f.names(), GroupOrder::Grupami), ',');
  // With no earlier span in the texts, a placeholder is shown.
  EXPECT_EQ(texts.span, "b.d.");
  EXPECT_EQ(texts.total, "0,00");
}

TEST(RangeBalance, TakesRowsWithinInclusiveBoundsOnly) {
  PeriodFixture f;
  f.add(K::Rozchod, "31-01-2012", 1.0, 1)
      .add(K::Rozchod, "01-02-2012", 2.0, 1)
      .add(K::Rozchod, "29-02-2012", 4.0, 2)
      .add(K::Rozchod, "01-03-2012", 8.0, 2)
      .add(K::Rozchod, "xx-02-2012", 16.0, 2)
      .add(K::Przychod, "15.02.2012", 32.0)  // any separator reads
      .add(K::Przychod, "15-03-2012", 64.0);
  const DateRange february{"01-02-2012", "31-02-2012"};
  const GroupAnalysis balance =
      ComputeRangeBalance(f.period(), f.names(), february, RangeKind::Month, GroupOrder::Grupami);
  // Only 2 (01-02) and 4 (29-02) fall within the inclusive bounds. The unreadable "xx-02-2012" row
  // is left out. Income 32 comes from the dotted date; the March income is excluded.
  EXPECT_DOUBLE_EQ(balance.total, 6.0);
  EXPECT_DOUBLE_EQ(balance.income, 32.0);
  EXPECT_EQ(balance.totals[0].count, 1);
  EXPECT_EQ(balance.totals[1].count, 1);
  EXPECT_EQ(utf8(balance.kindCaption), "Miesięczny");
  EXPECT_EQ(balance.span, "Od 01-02-2012 do 31-02-2012");
}

TEST(RangeBalance, CaptionFollowsTheDialogKind) {
  PeriodFixture f;
  const DateRange any{"01-01-2011", "31-12-2011"};
  struct Case {
    RangeKind kind;
    const char* balance;
    const char* forecast;
  };
  // The analysis mode is Range, so each caption follows the RangeKind. Balance and forecast each
  // have their own wording for Year and Month, and both share the DateRange caption.
  for (const Case c : {Case{RangeKind::Year, "Roczny", "Roczna"},
                       Case{RangeKind::Month, "Miesięczny", "Miesięczna"},
                       Case{RangeKind::DateRange, "Na dany okres", "Na dany okres"}}) {
    const SpanChoice choice{AnalysisMode::Range, any, c.kind};
    EXPECT_EQ(utf8(computeBalance(f.period(), f.names(), choice, GroupOrder::Grupami).kindCaption),
              c.balance);
    EXPECT_EQ(utf8(computeForecast(f.period(), f.names(), choice, GroupOrder::Grupami).kindCaption),
              c.forecast);
  }
}

TEST(GroupOrdering, LargestFirstForRosnacoSmallestFirstForMalejacoTiesKeepGroupOrder) {
  PeriodFixture f;
  // Group sums: codes 3 and 5 are 50, codes 2 and 61 are 20, code 40 is -10, and every other group
  // is 0.
  f.add(K::Rozchod, "01-01-2011", 50.0, 5)
      .add(K::Rozchod, "01-01-2011", 20.0, 2)
      .add(K::Rozchod, "01-01-2011", 50.0, 3)
      .add(K::Rozchod, "01-01-2011", -10.0, 40)
      .add(K::Rozchod, "01-01-2011", 20.0, 61);
  // Returns the names of the first n groups, or of the last n when fromEnd is set.
  const auto codesOf = [&](GroupOrder order, std::size_t n, bool fromEnd) {
    const GroupAnalysis a = ComputeTotalBalance(f.period(), f.names(), order);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) {
      names.push_back(a.totals[fromEnd ? a.totals.size() - n + i : i].name.str());
    }
    return names;
  };
  const auto name = [&](int code) { return f.names()[static_cast<std::size_t>(code)].str(); };
  using Names = std::vector<std::string>;
  // Rosnaco puts the largest first. Ties at 50 and at 20 keep group order (3 before 5, 2 before
  // 61), and zero groups follow from code 1.
  EXPECT_EQ(codesOf(GroupOrder::Rosnaco, 5, false),
            (Names{name(3), name(5), name(2), name(61), name(1)}));  // empty groups follow
  EXPECT_EQ(codesOf(GroupOrder::Rosnaco, 1, true), Names{name(40)});
  // Malejaco puts the smallest first: the negative group, then the zero groups, with the two 50s
  // at the end.
  EXPECT_EQ(codesOf(GroupOrder::Malejaco, 3, false), (Names{name(40), name(1), name(4)}));
  EXPECT_EQ(codesOf(GroupOrder::Malejaco, 4, true), (Names{name(2), name(61), name(3), name(5)}));
  EXPECT_EQ(codesOf(GroupOrder::Grupami, 3, false), (Names{name(1), name(2), name(3)}));
}

TEST(GroupDisplay, ZeroSumGroupNegativeShareAndPercentagesAddUp) {
  PeriodFixture f;
  // The total is 0 + 100 * 3 - 30 = 270.
  f.add(K::Rozchod, "01-01-2011", 10.0, 1)
      .add(K::Rozchod, "02-01-2011", -10.0, 1)  // group sums to 0
      .add(K::Rozchod, "03-01-2011", 100.0, 2)
      .add(K::Rozchod, "04-01-2011", 100.0, 3)
      .add(K::Rozchod, "05-01-2011", 100.0, 4)
      .add(K::Rozchod, "06-01-2011", -30.0, 5);
  GroupTabTexts texts;
  showGroupAnalysis(texts, ComputeTotalBalance(f.period(), f.names(), GroupOrder::Grupami), ',');
  EXPECT_EQ(texts.rows[0][1], "2");
  // A group of two rows summing to 0 shows 0,00 rather than blanks, since blanks mean no rows.
  EXPECT_EQ(texts.rows[0][2], "0,00");
  EXPECT_EQ(texts.rows[0][3], "0,00");
  // 100 / 270 is 37.04% and -30 / 270 is -11.11%. The shares add to 100.01, within tolerance.
  EXPECT_EQ(texts.rows[1][3], "37,04");
  EXPECT_EQ(texts.rows[4][3], "-11,11");
  EXPECT_NEAR(percentSum(texts), 100.0, 0.03);
}

TEST(Forecast, LeavesDoneRowsOutButStartsItsSpanAtTheFirstRow) {
  PeriodFixture f;
  f.add(K::Planowanie, "01-01-2011", 999.0, kDoneGroupCode)
      .add(K::Planowanie, "10-04-2011", 30.0, 7)
      .add(K::Planowanie, "20-04-2011", 10.0, 7)
      .add(K::Planowanie, "31-12-2012", 500.0, kDoneGroupCode)
      .add(K::Planowanie, "02-05-2011", 60.0, 45)
      .add(K::Rozchod, "01-01-2011", 1000.0, 7);
  const GroupAnalysis forecast = ComputeTotalForecast(f.period(), f.names(), GroupOrder::Grupami);
  // Done rows and the expense row are left out, giving 30 + 10 + 60. The done row of 01-01-2011
  // still starts the span, while the done row of 31-12-2012 does not extend it.
  EXPECT_DOUBLE_EQ(forecast.total, 100.0);
  EXPECT_EQ(forecast.span, "Od 01-01-2011 do 02-05-2011");
  EXPECT_EQ(utf8(forecast.kindCaption), "Całkowita");
  EXPECT_EQ(forecast.totals[6].count, 2);
  EXPECT_EQ(forecast.totals[43].count, 1);

  GroupTabTexts texts;
  showGroupAnalysis(texts, forecast, ',');
  // Group 7 holds 40 of 100.
  EXPECT_EQ(texts.rows[6][3], "40,00");
  EXPECT_NEAR(percentSum(texts), 100.0, 0.03);

  const DateRange april{"01-04-2011", "31-04-2011"};
  const GroupAnalysis dated =
      ComputeRangeForecast(f.period(), f.names(), april, RangeKind::Month, GroupOrder::Rosnaco);
  // In April only the two group-7 rows remain (30 + 10). With Rosnaco their group comes first.
  EXPECT_DOUBLE_EQ(dated.total, 40.0);
  EXPECT_EQ(dated.totals[0].name, f.names()[7]);
}

TEST(Forecast, AllRowsDoneShowsNothingAndKeepsTheSpan) {
  PeriodFixture f;
  f.add(K::Planowanie, "01-06-2011", 12.5, 3);
  GroupTabTexts texts;
  showGroupAnalysis(texts, ComputeTotalForecast(f.period(), f.names(), GroupOrder::Grupami), ',');
  // Marks the only planning row done in place, through the fixture's mutable period.
  f.period().ledger(K::Planowanie).row(0).code = kDoneGroupCode;
  const GroupAnalysis done = ComputeTotalForecast(f.period(), f.names(), GroupOrder::Grupami);
  showGroupAnalysis(texts, done, ',');
  EXPECT_EQ(texts.total, "0,00");
  // No figures remain, so the span from the first call stays and row counts go blank.
  EXPECT_EQ(texts.span, "Od 01-06-2011 do 01-06-2011");
  EXPECT_EQ(texts.rows[2][1], "");
}

TEST(GridText, CopiesRowsAsTabSeparatedLines) {
  PeriodFixture f;
  f.add(K::Rozchod, "01-01-2011", 12.5, 1);
  GroupTabTexts texts;
  showGroupAnalysis(texts, ComputeTotalBalance(f.period(), f.names(), GroupOrder::Grupami), ',');
  const std::string all = gridCopyText(std::span<const GroupRowTexts>(texts.rows));
  // 60 rows give 59 newlines, so no newline follows the last row. Empty cells leave adjacent tabs.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 59);
  EXPECT_EQ(all.substr(0, all.find('\n')), texts.rows[0][0] + "\t1\t12,50\t100,00");
  EXPECT_EQ(all.substr(all.rfind('\n') + 1), "INNE45\t0\t\t");
}

TEST(GridText, ColumnWidthsShareTheWidthLessTheScrollBar) {
  // 25 pixels are taken off before sharing out the width: 625 leaves 600, split 0.4/0.2/0.2/0.2.
  // 425 leaves 400, split 0.6/0.2/0.2. A width of 20 yields zeros. In the ledger case 0.17 * 600
  // gives 102.
  EXPECT_EQ(proportionalColumnWidths(625, kGroupGridFactors),
            (std::vector<int>{240, 120, 120, 120}));
  EXPECT_EQ(proportionalColumnWidths(425, kStatusGridFactors), (std::vector<int>{240, 80, 80}));
  EXPECT_EQ(proportionalColumnWidths(20, kStatusGridFactors), (std::vector<int>{0, 0, 0}));
  const double ledger[] = {0.15, 0.17, 0.15, 0.53};
  EXPECT_EQ(proportionalColumnWidths(625, ledger), (std::vector<int>{90, 102, 90, 318}));
}

}  // namespace
