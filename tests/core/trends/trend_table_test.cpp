// The window's table, its texts and the chart's scale steps.

#include "budget/trends/trend_table.h"

#include <gtest/gtest.h>

#include "budget/trends/trend_texts.h"
#include "common/cp1250.h"

namespace budget::trends {
namespace {

// Food is placed at group position 0 and energy at position 4. Energy counts one row only when it
// is non-zero. Every period carries a ROR 3 balance of −12.5.
PeriodFigures period(double food, double energy, double income, int foodCount = 1) {
  PeriodFigures f;
  f.groupSums[0] = food;
  f.groupCounts[0] = foodCount;
  f.groupSums[4] = energy;
  f.groupCounts[4] = energy != 0.0 ? 1 : 0;
  f.income = income;
  f.accountBalances[2] = -12.5;
  return f;
}

class TrendTableTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGroupNames(names_); }

  // The third period is unknown (nullopt). It shows as an empty cell and is left out of averages.
  FiguresByPeriod figures_ = {period(100, 50, 3000), period(200, 0, 3100), std::nullopt,
                              period(300, 70, 2900)};
  std::vector<std::string> periodNames_ = {"I", "II", "III", "IV"};
  GroupNames names_;
};

// Throwing when no row matches makes the test fail cleanly instead of reading past the rows.
const TrendRow& rowLabelled(const TrendTable& table, std::string_view label) {
  for (const TrendRow& row : table.rows) {
    if (row.label == label) return row;
  }
  throw std::runtime_error("no row " + std::string(label));
}

TEST_F(TrendTableTest, GroupsAsRowsPeriodsAsColumnsWithTotalsAndAverages) {
  const TrendTable table = buildTrendTable(figures_, periodNames_, names_, lastTwelvePeriods(4));
  EXPECT_EQ(table.periods, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(table.columnTitles, periodNames_);
  // Two groups with expenses, the totals line, income, planned, three accounts.
  ASSERT_EQ(table.rows.size(), 2u + 1u + 2u + 3u);
  const TrendRow& food = table.rows[0];
  EXPECT_EQ(food.label, common::cp("ŻYWNOŚĆ"));  // shown without its padding
  EXPECT_EQ(food.values, (std::vector<std::optional<double>>{100, 200, std::nullopt, 300}));
  // (100 + 200 + 300) / 3 = 200.
  EXPECT_DOUBLE_EQ(*food.average, 200.0);  // over the three periods known
  const TrendRow& total = table.rows[2];
  EXPECT_EQ(total.kind, TrendRowKind::Total);
  // Each total is food plus energy: 100 + 50 = 150 and 300 + 70 = 370. The average is (150 + 200 +
  // 370) / 3 = 240, and the counts add the rows of both groups.
  EXPECT_EQ(total.values, (std::vector<std::optional<double>>{150, 200, std::nullopt, 370}));
  EXPECT_DOUBLE_EQ(*total.average, 240.0);
  EXPECT_EQ(total.counts, (std::vector<int>{2, 1, 0, 2}));
  // (3000 + 3100 + 2900) / 3 = 3000.
  EXPECT_DOUBLE_EQ(*rowLabelled(table, common::cp("Przychód")).average, 3000.0);
  EXPECT_EQ(rowLabelled(table, "Saldo ROR 3").values[0], -12.5);
}

TEST_F(TrendTableTest, SpanAndGroupChoiceLimitTheTable) {
  // The fields are the first period, the last period and the group positions. Positions 4 and 0
  // are given in reverse order on purpose.
  TrendChoice choice{2, 4, {4, 0}};
  TrendTable table = buildTrendTable(figures_, periodNames_, names_, choice);
  EXPECT_EQ(table.periods, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(table.rows[0].label, common::cp("ŻYWNOŚĆ"));  // in group order, not choice order
  EXPECT_EQ(table.rows[1].label, common::cp("PRĄD"));

  choice.groups = {4};
  // In period 2 energy is 0 with no rows, so the table has no energy row and starts with the
  // total, which is 0.
  choice.first = choice.last = 2;  // a period without energy: the group has no row there
  table = buildTrendTable(figures_, periodNames_, names_, choice);
  EXPECT_EQ(table.rows[0].kind, TrendRowKind::Total);
  EXPECT_EQ(table.rows[0].values[0], 0.0);
}

TEST_F(TrendTableTest, RenamedGroupIsOneRowUnderItsCurrentName) {
  // The names table is indexed by group code, so code 5 names position 4. The row label follows
  // the current names, not the ones in use when the periods were written.
  names_[5] = common::cp("ENERGIA");  // was "PRĄD" when the periods were written
  const TrendTable table = buildTrendTable(figures_, periodNames_, names_, {1, 4, {4}});
  EXPECT_EQ(table.rows[0].label, "ENERGIA");
  EXPECT_EQ(table.rows[0].values, (std::vector<std::optional<double>>{50, 0, std::nullopt, 70}));
}

TEST_F(TrendTableTest, LastTwelvePeriodsByDefault) {
  // Thirty periods give 19..30, which is twelve. Five periods start at 1, and all 60 group
  // positions are chosen.
  EXPECT_EQ(lastTwelvePeriods(30).first, 19);
  EXPECT_EQ(lastTwelvePeriods(30).last, 30);
  EXPECT_EQ(lastTwelvePeriods(5).first, 1);
  EXPECT_EQ(lastTwelvePeriods(5).groups.size(), 60u);
}

TEST_F(TrendTableTest, ChangeAgainstThePreviousColumn) {
  const TrendTable table = buildTrendTable(figures_, periodNames_, names_, lastTwelvePeriods(4));
  const TrendRow& food = table.rows[0];
  EXPECT_FALSE(changeAgainstPrevious(food, 0));
  // From 100 to 200 is +100 %.
  EXPECT_DOUBLE_EQ(*changeAgainstPrevious(food, 1), 100.0);
  EXPECT_FALSE(changeAgainstPrevious(food, 2));  // unknown column
  EXPECT_FALSE(changeAgainstPrevious(food, 3));  // after an unknown column
}

TEST_F(TrendTableTest, ClipboardTextIsTabSeparated) {
  const TrendTable table = buildTrendTable(figures_, periodNames_, names_, {1, 2, {0}});
  // The comma passed here is the decimal separator. Columns are joined with tabs, and the average
  // 150 is (100 + 200) / 2.
  const std::string text = trendClipboardText(table, ',');
  const std::string expectedStart = common::cp(
      "Grupa\tI\tII\tŚrednia\nŻYWNOŚĆ\t100,00\t200,00\t150,00\nRAZEM\t100,00\t200,00\t150,00\n");
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  // The last line has no trailing newline.
  EXPECT_NE(text.back(), '\n');
}

TEST_F(TrendTableTest, CsvIsUtf8WithSemicolonsAndDecimalComma) {
  periodNames_[0] = common::cp("styczeń; 2026");
  const TrendTable table = buildTrendTable(figures_, periodNames_, names_, {1, 2, {0}});
  const std::string csv = trendCsvFile(table);
  const std::string expectedStart =
      "\xEF\xBB\xBFGrupa;\"styczeń; 2026\";II;Średnia\r\n"
      "ŻYWNOŚĆ;100,00;200,00;150,00\r\n";
  EXPECT_EQ(csv.substr(0, expectedStart.size()), expectedStart);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
}

TEST_F(TrendTableTest, PrintoutTakesTwelvePeriodsPerItem) {
  FiguresByPeriod many(14, period(1, 0, 0));
  std::vector<std::string> names(14, "m");
  const TrendTable table = buildTrendTable(many, names, names_, lastTwelvePeriods(14));
  // A span of 12 fits one item with its average.
  auto items = trendPrintTables(table, ',');
  ASSERT_EQ(items.size(), 1u);
  // One label column, twelve periods and the average make 14 widths.
  EXPECT_EQ(items[0].table.widths.size(), 1u + 12u + 1u);
  // 14 periods: 12, then 2 and the average.
  items = trendPrintTables(buildTrendTable(many, names, names_, {1, 14, {0}}), ',');
  ASSERT_EQ(items.size(), 2u);
  // The first item holds the label and 12 periods (13 cells). The second holds the label, 2
  // periods and the average (4 cells).
  EXPECT_EQ(items[0].table.rows[0].size(), 13u);
  EXPECT_EQ(items[1].table.rows[0].size(), 4u);
  EXPECT_EQ(items[1].table.rows[0].back(), common::cp("Średnia"));
  for (const auto& item : items) EXPECT_EQ(item.table.rows[0].size(), item.table.widths.size());
}

}  // namespace
}  // namespace budget::trends
