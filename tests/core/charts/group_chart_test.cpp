// The balance and forecast charts: which rows count, the table beside the
// bars with its empty cells, and where the bars and the grid land on each
// page.

#include "budget/charts/group_chart.h"

#include <gtest/gtest.h>

#include "budget/charts/chart_drawing.h"
#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"

namespace {

using namespace budget;
using analysis_testing::PeriodFixture;

// The whole of March 2011, both ends included, shared by the balance and forecast tests.
const DateRange kMarch{"01-03-2011", "31-03-2011"};

// Rows on the 1st and the 31st both count. Rows dated in April or with a blank date are left out,
// as are income and planning rows. That gives a total of 10 + 30 + 60 = 100.
TEST(GroupChart, BalanceCountsTheExpensesOfTheSpanBothEndsIncluded) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "01-03-2011", 10.0, 1)
      .add(LedgerKind::Rozchod, "31-03-2011", 30.0, 1)
      .add(LedgerKind::Rozchod, "15-03-2011", 60.0, 32)
      .add(LedgerKind::Rozchod, "01-04-2011", 500.0, 1)
      .add(LedgerKind::Rozchod, "  -  -    ", 500.0, 1)
      .add(LedgerKind::Przychod, "15-03-2011", 500.0)
      .add(LedgerKind::Planowanie, "15-03-2011", 500.0, 2);
  const GroupChart chart = computeBalanceChart(f.period(), f.names(), kMarch);
  EXPECT_EQ(chart.total, 100.0);
  EXPECT_EQ(chart.totals[0].count, 2);
  EXPECT_EQ(chart.totals[0].sum, 40.0);
  EXPECT_EQ(chart.totals[30].sum, 60.0);  // code 32 is the 31st group
  EXPECT_EQ(chart.totals[30].name, groupName(f.names(), 32));
  EXPECT_EQ(chart.title, "Bilans na okres od 01-03-2011 do 31-03-2011");

  // A reversed span is not exchanged, and so holds nothing.
  EXPECT_EQ(computeBalanceChart(f.period(), f.names(), {kMarch.to, kMarch.from}).total, 0.0);
}

// Only planning rows count in a forecast. Rows with the done code and expense rows are left out,
// leaving the single planned row of 25 in the slot for code 3.
TEST(GroupChart, ForecastLeavesDoneRowsOut) {
  PeriodFixture f;
  f.add(LedgerKind::Planowanie, "05-03-2011", 25.0, 3)
      .add(LedgerKind::Planowanie, "06-03-2011", 900.0, kDoneGroupCode)
      .add(LedgerKind::Rozchod, "06-03-2011", 900.0, 3);
  const GroupChart chart = computeForecastChart(f.period(), f.names(), kMarch);
  EXPECT_EQ(chart.total, 25.0);
  EXPECT_EQ(chart.totals[2].count, 1);
  EXPECT_EQ(chart.title, "Prognoza na okres od 01-03-2011 do 31-03-2011");
}

// Each share is the sum over the chart total: 25 / 80 gives 31,25 and 75 / 80 gives 93,75. Zero
// and negative sums keep their count but leave the value and share cells empty. A group with no
// rows shows a count of "0". The table has 60 rows numbered with two digits.
TEST(GroupChart, TableShowsValueAndPercentOnlyForSumsAboveZero) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "02-03-2011", 25.0, 1)
      .add(LedgerKind::Rozchod, "03-03-2011", 75.0, 2)
      .add(LedgerKind::Rozchod, "04-03-2011", 0.0, 3)
      .add(LedgerKind::Rozchod, "04-03-2011", 0.0, 3);
  GroupChart chart = computeBalanceChart(f.period(), f.names(), kMarch);
  chart.totals[3] = {chart.totals[3].name, 1, -20.0};  // as a damaged file may give
  chart.total = 80.0;
  const GroupChartTable table = groupChartTable(chart, ',');
  const std::string name0 = groupName(f.names(), 1).str();
  EXPECT_EQ(table[0], (GroupChartRow{"01", name0, "1", "25,00", "31,25"}));
  EXPECT_EQ(table[1][3], "75,00");
  EXPECT_EQ(table[1][4], "93,75");
  EXPECT_EQ(table[2], (GroupChartRow{"03", groupName(f.names(), 3).str(), "2", "", ""}));
  EXPECT_EQ(table[3], (GroupChartRow{"04", groupName(f.names(), 4).str(), "1", "", ""}));
  EXPECT_EQ(table[4][2], "0");
  EXPECT_EQ(table[59][0], "60");
  EXPECT_EQ(table[59][1], groupName(f.names(), 61).str());

  // Nothing to divide by: the values stay, the shares go.
  chart.total = -5.0;
  const GroupChartTable noShares = groupChartTable(chart, '.');
  EXPECT_EQ(noShares[0][3], "25.00");
  EXPECT_EQ(noShares[0][4], "");

  const GroupChartRow titles = groupChartTitles();
  EXPECT_EQ(common::cp1250ToUtf8(titles[2]), "Ilość");
  EXPECT_EQ(common::cp1250ToUtf8(titles[3]), "Wartość");
}

// Each page lists 30 two-digit numbers joined by two spaces, so 30*2 + 29*2 = 118 characters: page
// 0 runs 01 to 30 and page 1 runs 31 to 60. The button shows the direction to the other page.
TEST(GroupChart, AxisTextAndPageButton) {
  EXPECT_EQ(groupAxisText(0).substr(0, 6), "01  02");
  EXPECT_EQ(groupAxisText(0).size(), 30u * 2 + 29 * 2);
  EXPECT_EQ(groupAxisText(1).substr(0, 6), "31  32");
  EXPECT_EQ(groupAxisText(1).substr(groupAxisText(1).size() - 2), "60");
  EXPECT_EQ(pageButtonCaption(0), ">>");
  EXPECT_EQ(pageButtonCaption(1), "<<");
}

// Builds a chart from (entry, sum) pairs. The total adds the sums as given, negatives included, so
// a test can push it to zero or below.
GroupChart chartOf(std::initializer_list<std::pair<int, double>> sums) {
  GroupChart chart;
  for (const auto& [entry, sum] : sums) {
    chart.totals[static_cast<std::size_t>(entry)].sum = sum;
    chart.total += sum;
  }
  return chart;
}

// Only the rectangles of the bars, in drawing order, for comparing whole pages at once.
std::vector<ChartBox> boxes(const GroupChartDrawing& drawing) {
  std::vector<ChartBox> all;
  for (const GroupBar& bar : drawing.bars) all.push_back(bar.box);
  return all;
}

// Bars stand on y = 330 and rise 3 px per percent: 50% gives 150 px (top 180) and 25% gives 75 px
// (top 255). A bar's left edge is 48 + 18 * place, and the bar is 15 px wide. Entry 0 is place 1
// (66). Entry 31 is place 2 on page 1. A label is the name trimmed, two spaces, then the sum.
TEST(GroupChartDrawing, ThreePixelsPerPercentOnEachPageWithNameAndSum) {
  GroupChart chart = chartOf({{0, 50.0}, {4, 25.0}, {31, 25.0}});
  chart.totals[0].name = "MIESZKANIE";
  chart.totals[4].name = "AUTO      ";
  const GroupChartDrawing first = drawGroupChart(chart, 0, false, ',');
  EXPECT_EQ(boxes(first),
            (std::vector<ChartBox>{{66, 180, 81, 330}, {48 + 18 * 5, 255, 48 + 18 * 5 + 15, 330}}));
  EXPECT_EQ(first.bars[0].label, "MIESZKANIE  50,00");
  EXPECT_EQ(first.bars[1].label, "AUTO  25,00");
  EXPECT_EQ(first.bars[1].place, 5);
  const GroupChartDrawing second = drawGroupChart(chart, 1, false, ',');
  EXPECT_EQ(boxes(second), (std::vector<ChartBox>{{48 + 18 * 2, 255, 48 + 18 * 2 + 15, 330}}));
  EXPECT_TRUE(first.gridLines.empty());
}

// A group too small for a pixel keeps a hairline, so it is still seen.
TEST(GroupChartDrawing, SmallGroupsKeepAHairlineNegativeOnesGetNoBarAndTallOnesAreCut) {
  // 10000 of 10000.5 rounds to the full 300 px, while 0.5 still gets a 1 px line at 329..330. In
  // the second chart, 150 of a total of 100 is 150%, cut to 300 px, and the negative entry gets no
  // bar. A total of zero or below draws no bars.
  const GroupChartDrawing small = drawGroupChart(chartOf({{0, 10000.0}, {1, 0.5}}), 0, false, ',');
  EXPECT_EQ(boxes(small), (std::vector<ChartBox>{{66, 30, 81, 330}, {84, 329, 99, 330}}));
  const GroupChartDrawing drawing =
      drawGroupChart(chartOf({{0, 150.0}, {1, -50.0}}), 0, false, ',');
  EXPECT_EQ(boxes(drawing), (std::vector<ChartBox>{{66, 30, 81, 330}}));
  EXPECT_TRUE(drawGroupChart(chartOf({{0, 50.0}, {1, -50.0}}), 0, false, ',').bars.empty());
  EXPECT_TRUE(drawGroupChart(chartOf({{0, 50.0}, {1, -80.0}}), 0, false, ',').bars.empty());
  EXPECT_TRUE(drawGroupChart(chartOf({}), 0, true, ',').bars.empty());
}

// Ten lines, one for each 10% step of 30 px. The first line is at y = 300, starting at x = 62, and
// the last is at y = 30 (100%), ending at 48 + 18*30 + 19 = 607.
TEST(GroupChartDrawing, GridLinesAtEveryTenPercent) {
  const GroupChartDrawing drawing = drawGroupChart(chartOf({}), 1, true, ',');
  ASSERT_EQ(drawing.gridLines.size(), 10u);
  EXPECT_EQ(drawing.gridLines[0].from, (ChartPoint{62, 300}));
  EXPECT_EQ(drawing.gridLines.back().to, (ChartPoint{48 + 18 * 30 + 19, 30}));
}

}  // namespace
