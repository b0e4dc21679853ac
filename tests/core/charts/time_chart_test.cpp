// The month and year charts: where rows land, what is left out, the scale
// maximum, the texts, the scale labels, and where the lines, squares, grid
// lines and ticks are drawn.

#include "budget/charts/time_chart.h"

#include <gtest/gtest.h>

#include <random>

#include "budget/charts/chart_drawing.h"
#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"

namespace {

using namespace budget;
using analysis_testing::PeriodFixture;

// Flags are in the order expenses, income, planned. The scale test below turns them off from the
// front, and the maximum falls from 500 to 300, 200 and then 0.
constexpr SeriesFlags kAllTicked = {true, true, true};

// A range whose first and last day are the same date. The year chart given such a range still
// counts the June rows, as the same maxima in the scale test show.
DateRange monthOf(const char* first) { return {first, first}; }

// Tests count positions from 1 and the value array from 0, so position 31 of April reads index 30.
// Reading one position past the month, as the tests do, gives 0 in their expectations.
double at(const TimeChart& chart, ChartSeries series, int position) {
  return chart.values(series)[static_cast<std::size_t>(position - 1)];
}

TEST(MonthChart, RowsLandOnTheirDaysAndDoneRowsAreLeftOut) {
  PeriodFixture f;
  // Only 01, 15 and 30 April 2011 count, with 10, then 20 + 5, then 7, making 42. Day 31, day 00,
  // other months, other years and the blank date drop out. So do the done-group planned row and
  // the Dlugi row, as the maximum of 300 shows.
  f.add(LedgerKind::Rozchod, "01-04-2011", 10.0, 1)
      .add(LedgerKind::Rozchod, "15-04-2011", 20.0, 2)
      .add(LedgerKind::Rozchod, "15/04/2011", 5.0, 3)  // separators never matter
      .add(LedgerKind::Rozchod, "30-04-2011", 7.0, 1)
      .add(LedgerKind::Rozchod, "31-04-2011", 100.0, 1)  // April counts 30 days
      .add(LedgerKind::Rozchod, "00-04-2011", 100.0, 1)
      .add(LedgerKind::Rozchod, "15-05-2011", 100.0, 1)
      .add(LedgerKind::Rozchod, "15-04-2012", 100.0, 1)
      .add(LedgerKind::Rozchod, "  -  -    ", 100.0, 1)
      .add(LedgerKind::Przychod, "02-04-2011", 300.0)
      .add(LedgerKind::Planowanie, "03-04-2011", 40.0, 5)
      .add(LedgerKind::Planowanie, "03-04-2011", 1000.0, kDoneGroupCode)
      .add(LedgerKind::Dlugi, "04-04-2011", 1000.0, 1);
  const TimeChart chart = computeMonthChart(f.period(), monthOf("01-04-2011"), kAllTicked);

  EXPECT_FALSE(chart.yearly);
  EXPECT_EQ(chart.positions, 30);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 1), 10.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 15), 25.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 30), 7.0);
  // Position 31 lies past April's 30 positions and stays 0, so the 31-04 row was not moved onto
  // another day.
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 31), 0.0);
  EXPECT_EQ(at(chart, ChartSeries::Income, 2), 300.0);
  EXPECT_EQ(at(chart, ChartSeries::Planned, 3), 40.0);
  double expenses = 0.0;
  for (const double value : chart.values(ChartSeries::Expenses)) expenses += value;
  EXPECT_EQ(expenses, 42.0);
  // The maximum is taken over all ticked series, here the 300 of income rather than the 25 of
  // expenses.
  EXPECT_EQ(chart.maximum, 300.0);

  // The month title holds Windows-1250 bytes and is compared after conversion, while the year
  // title is plain ASCII and compared directly.
  EXPECT_EQ(common::cp1250ToUtf8(chart.title), "Zestawienie miesięczne danych za miesiąc: 04.2011");
  EXPECT_EQ(common::cp1250ToUtf8(chart.caption), "Oś pozioma: kolejne dni analizowanego miesiąca");
  // Two-digit day labels with two spaces between them: 30 × 2 + 29 × 2 = 118 characters.
  EXPECT_EQ(chart.axisText.size(), 30u * 2 + 29 * 2);
  EXPECT_EQ(chart.axisText.substr(0, 10), "01  02  03");
  EXPECT_EQ(chart.axisText.substr(chart.axisText.size() - 6), "29  30");
  EXPECT_EQ(chart.total(ChartSeries::Expenses), 42.0);
  EXPECT_EQ(chart.scale.top(), 300.0);
}

TEST(MonthChart, DaysInTheMonth) {
  struct Case {
    int month;
    int year;
    int days;
  };
  // Covers 31-day and 30-day months and February in a common and a leap year.
  const Case cases[] = {{1, 2011, 31},  {2, 2011, 28}, {2, 2012, 29}, {2, 1900, 29},
                        {4, 2011, 30},  {6, 2011, 30}, {9, 2011, 30}, {11, 2011, 30},
                        {12, 2011, 31}, {7, 2011, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(chartDaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
  PeriodFixture f;
  // 29-02-2011 is past the 28 positions of February 2011, so that chart has nothing and a maximum
  // of 0. The same day in 2012 fills position 29.
  f.add(LedgerKind::Rozchod, "29-02-2011", 5.0, 1).add(LedgerKind::Rozchod, "29-02-2012", 6.0, 1);
  EXPECT_EQ(computeMonthChart(f.period(), monthOf("01-02-2011"), kAllTicked).maximum, 0.0);
  EXPECT_EQ(at(computeMonthChart(f.period(), monthOf("01-02-2012"), kAllTicked),
               ChartSeries::Expenses, 29),
            6.0);
}

// The one-pass placing gives what comparing every row with every day of the
// month gives, also for dates that are odd or damaged.
TEST(MonthChart, OnePassMatchesComparingEveryRowWithEveryDay) {
  PeriodFixture f;
  // A fixed seed keeps the 600 rows the same on every run.
  std::mt19937 random(7);
  const char* odd[] = {"31-02-2011",  "1-3-2011  ", "  -  -    ", "15-03-201",  "99-03-2011",
                       "15-03-2011x", "0a-03-2011", "29-02-2011", "31-03-2011", "00-03-2011"};
  for (const char* date : odd) f.add(LedgerKind::Rozchod, date, 1.5, 1);
  for (int i = 0; i < 600; ++i) {
    // The day runs from 0 to 32 and the month from 1 to 4, so day 0 and days past a month's end
    // are mixed in with real ones.
    const auto date = common::makeDateText(static_cast<int>(random() % 33),
                                           static_cast<int>(random() % 4) + 1, 2011, '-');
    // Amounts are whole multiples of 0.25, which doubles hold exactly, so the per-day sums can be
    // compared with EXPECT_EQ whatever order they are added in.
    f.add(LedgerKind::Rozchod, date.str().c_str(), static_cast<double>(random() % 1000) / 4, 1);
  }
  for (int month = 1; month <= 4; ++month) {
    const auto first = common::makeDateText(1, month, 2011, '-');
    const TimeChart chart = computeMonthChart(f.period(), {first, first}, kAllTicked);
    // Zero-filled, so days that no row matches stay 0.
    ChartValues expected{};
    for (const LedgerEntry& row : f.period().ledger(LedgerKind::Rozchod)) {
      for (int d = 1; d <= chartDaysInMonth(month, 2011); ++d) {
        // A row counts for a day only when compareDateText calls the two dates Same, so a date it
        // calls Invalid never adds anything.
        if (common::compareDateText(common::makeDateText(d, month, 2011, '-'), row.date) ==
            common::DateOrder::Same) {
          expected[static_cast<std::size_t>(d - 1)] += row.amount;
        }
      }
    }
    EXPECT_EQ(chart.values(ChartSeries::Expenses), expected) << month;
  }
}

TEST(TimeChart, ScaleMaximumIgnoresUntickedSeries) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "05-06-2011", 500.0, 1)
      .add(LedgerKind::Przychod, "06-06-2011", 300.0)
      .add(LedgerKind::Planowanie, "07-06-2011", 200.0, 2);
  struct Case {
    SeriesFlags ticked;
    double maximum;
  };
  // Each step unticks one more series from the front, and the maximum falls to the largest ticked
  // series left; with none ticked it is 0.
  const Case cases[] = {{{true, true, true}, 500.0},
                        {{false, true, true}, 300.0},
                        {{false, false, true}, 200.0},
                        {{false, false, false}, 0.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(computeMonthChart(f.period(), monthOf("01-06-2011"), c.ticked).maximum, c.maximum);
    EXPECT_EQ(computeYearChart(f.period(), monthOf("01-01-2011"), c.ticked).maximum, c.maximum);
  }
}

TEST(YearChart, SumsByMonthAndSkipsUnreadableDates) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "01-01-2011", 10.0, 1)
      .add(LedgerKind::Rozchod, "31-01-2011", 15.0, 1)
      .add(LedgerKind::Rozchod, "31-02-2011", 1.0, 1)  // still February
      .add(LedgerKind::Rozchod, "15-12-2011", 40.0, 1)
      .add(LedgerKind::Rozchod, "15-13-2011", 900.0, 1)
      .add(LedgerKind::Rozchod, "15-00-2011", 900.0, 1)
      .add(LedgerKind::Rozchod, "15-12-2010", 900.0, 1)
      .add(LedgerKind::Rozchod, "  -  -2011", 900.0, 1)
      .add(LedgerKind::Przychod, "10-07-2011", 70.0)
      .add(LedgerKind::Planowanie, "10-07-2011", 8.0, 4)
      .add(LedgerKind::Planowanie, "10-07-2011", 900.0, kDoneGroupCode);
  const TimeChart chart = computeYearChart(f.period(), {"01-01-2011", "31-12-2011"}, kAllTicked);
  EXPECT_TRUE(chart.yearly);
  EXPECT_EQ(chart.positions, 12);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 1), 25.0);
  // A year position is chosen by the month field, and the day is not checked against the calendar
  // here, while month 13, month 00, 2010 and the blank date are skipped.
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 2), 1.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 12), 40.0);
  // None of the 900 rows reaches a position: position 13 stays 0 and the maximum below is 70.
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 13), 0.0);
  EXPECT_EQ(at(chart, ChartSeries::Income, 7), 70.0);
  EXPECT_EQ(at(chart, ChartSeries::Planned, 7), 8.0);
  // Income of 70 in July is the largest ticked value; the done-group planned row of 900 is left
  // out.
  EXPECT_EQ(chart.maximum, 70.0);
  EXPECT_EQ(chart.title, "Zestawienie roczne danych za rok: 2011");
  EXPECT_EQ(common::cp1250ToUtf8(chart.caption), "Oś pozioma: kolejne miesiące analizowanego roku");
  EXPECT_EQ(chart.axisText.substr(0, 16), "01            02");
  // Twelve two-digit labels with 12 spaces between each pair: 24 + 132 = 156 characters.
  EXPECT_EQ(chart.axisText.size(), 12u * 2 + 11 * 12);
}

// The one row always falls in April 2011; the month argument chooses which month is charted.
TimeChart oneDayChart(int day, double value, const char* month = "01-04-2011") {
  PeriodFixture f;
  const std::string date = common::makeDateText(day, 4, 2011, '-').str();
  f.add(LedgerKind::Rozchod, date.c_str(), value, 1);
  return computeMonthChart(f.period(), monthOf(month), kAllTicked);
}

// April has 30 positions; the line of a series runs through every day, a
// day without rows on the zero line, and ends on day 30 at its own value.
TEST(TimeChartDrawing, TheLineRunsThroughEveryDayOfTheMonth) {
  const TimeChart chart = oneDayChart(10, 50.0);
  const TimeChartDrawing drawing = drawTimeChart(chart, kAllTicked, false, ',');
  ASSERT_EQ(drawing.traces.size(), 1u);  // income and planned are all zero: not drawn
  const SeriesTrace& expenses = drawing.traces[0];
  EXPECT_EQ(expenses.series, ChartSeries::Expenses);
  ASSERT_EQ(expenses.line.size(), 30u);
  // From these expectations, x starts at 60 and moves 18 per day, and y is 330 at zero and 30 at
  // the scale top. Day 10 at 50 of a top of 50 therefore sits at y 30.
  EXPECT_EQ(expenses.line[0], (ChartPoint{60, 330}));
  const int x10 = 60 + 18 * 9;
  EXPECT_EQ(expenses.line[9], (ChartPoint{x10, 30}));  // 50 is the top of a scale of 5 × 10
  EXPECT_EQ(expenses.line[29], (ChartPoint{60 + 18 * 29, 330}));
  // Only the day with a value gets a square, a box reaching 3 pixels each way from its point.
  EXPECT_EQ(expenses.squares, (std::vector<ChartBox>{{x10 - 3, 27, x10 + 3, 33}}));
  EXPECT_FALSE(drawing.empty());
  // The tick count is 11 plus the 30 positions of April.
  EXPECT_EQ(drawing.ticks.size(), 11u + 30u);
}

TEST(TimeChartDrawing, YearPointsFollowTheScaleAndMonthsWithoutRowsStayAtZero) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "01-01-2011", 100.0, 1)
      .add(LedgerKind::Rozchod, "01-06-2011", 50.0, 1)
      .add(LedgerKind::Rozchod, "01-12-2011", 25.0, 1);
  const TimeChart chart = computeYearChart(f.period(), monthOf("01-01-2011"), kAllTicked);
  const TimeChartDrawing drawing = drawTimeChart(chart, {true, false, false}, true, ',');
  ASSERT_EQ(drawing.traces.size(), 1u);
  const auto& line = drawing.traces[0].line;
  ASSERT_EQ(line.size(), 12u);
  EXPECT_EQ(line[0], (ChartPoint{60, 30}));
  // Year points are 48 apart. February has no row, so it sits on the zero line at y 330.
  EXPECT_EQ(line[1], (ChartPoint{108, 330}));
  // June holds 50 of a top of 100: 330 − 300 × 50 / 100 = 180.
  EXPECT_EQ(line[5], (ChartPoint{60 + 48 * 5, 180}));
  // December holds 25: 330 − 300 × 25 / 100 = 255.
  EXPECT_EQ(line[11], (ChartPoint{60 + 48 * 11, 255}));
  EXPECT_EQ(drawing.traces[0].squares.size(), 3u);
  // A scale of 10 steps of 10: grid lines at each step above zero, labels from 0.
  ASSERT_EQ(drawing.gridLines.size(), 10u);
  // The first grid line is at the first step, 10, which is y 300; there is none at zero.
  EXPECT_EQ(drawing.gridLines[0].from.y, 300);
  EXPECT_EQ(drawing.gridLines.back().to.y, 30);
  ASSERT_EQ(drawing.marks.size(), 11u);
  EXPECT_EQ(drawing.marks.front(), (ScaleMark{330, "0"}));
  EXPECT_EQ(drawing.marks.back(), (ScaleMark{30, "100"}));
  // With the third argument false, no grid lines are produced.
  EXPECT_TRUE(drawTimeChart(chart, {true, false, false}, false, ',').gridLines.empty());
}

TEST(TimeChartDrawing, LargeAmountsGetRoundStepsWithThousandsApart) {
  PeriodFixture f;
  // Income of 4321 sets the maximum, which is not a round top, so the scale is raised to the next
  // step of 500.
  f.add(LedgerKind::Przychod, "10-03-2011", 4321.0).add(LedgerKind::Rozchod, "11-03-2011", 800.0, 1);
  const TimeChart chart = computeMonthChart(f.period(), monthOf("01-03-2011"), kAllTicked);
  const TimeChartDrawing drawing = drawTimeChart(chart, kAllTicked, false, ',');
  EXPECT_EQ(chart.positions, 31);
  ASSERT_EQ(drawing.marks.size(), 10u);  // 0 … 4 500 in steps of 500
  // Marks put a space between thousands, so the third mark, 1000, reads as shown.
  EXPECT_EQ(drawing.marks[2].text, "1 000");
  EXPECT_EQ(drawing.marks.back(), (ScaleMark{30, "4 500"}));
  // Income and expenses have values and are drawn; planned is all zero.
  EXPECT_EQ(drawing.traces.size(), 2u);
}

// A month without data, or with only unticked or all-zero series, shows
// "Brak danych" rather than an empty axis.
TEST(TimeChartDrawing, NothingToDrawWithoutValuesAboveZero) {
  PeriodFixture f;
  const TimeChart empty = computeMonthChart(f.period(), monthOf("01-04-2011"), kAllTicked);
  EXPECT_TRUE(drawTimeChart(empty, kAllTicked, true, ',').empty());
  EXPECT_TRUE(drawTimeChart(empty, kAllTicked, true, ',').marks.empty());
  // Expenses hold the only value, but they are unticked, so nothing is left to draw.
  EXPECT_TRUE(drawTimeChart(oneDayChart(3, 10.0), {false, true, true}, true, ',').empty());
  // A lone negative amount gives no value above zero, so the chart is still empty.
  f.add(LedgerKind::Rozchod, "05-04-2011", -20.0, 1);
  EXPECT_TRUE(
      drawTimeChart(computeMonthChart(f.period(), monthOf("01-04-2011"), kAllTicked), kAllTicked,
                    true, ',')
          .empty());
}

}  // namespace
