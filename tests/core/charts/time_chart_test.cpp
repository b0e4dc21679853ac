// The month and year charts: where rows land, what is left out, the scale
// maximum, the texts, the vertical labels, and where the lines, squares,
// dots and ticks are drawn.

#include "budget/charts/time_chart.h"

#include <gtest/gtest.h>

#include <random>

#include "budget/charts/chart_drawing.h"
#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"

namespace {

using namespace budget;
using analysis_testing::PeriodFixture;

constexpr SeriesFlags kAllTicked = {true, true, true};

DateRange monthOf(const char* first) { return {first, first}; }

double at(const TimeChart& chart, ChartSeries series, int position) {
  return chart.values(series)[static_cast<std::size_t>(position - 1)];
}

TEST(MonthChart, RowsLandOnTheirDaysAndDoneRowsAreLeftOut) {
  PeriodFixture f;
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
  EXPECT_EQ(chart.positions, 31);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 1), 10.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 15), 25.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 30), 7.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 31), 0.0);
  EXPECT_EQ(at(chart, ChartSeries::Income, 2), 300.0);
  EXPECT_EQ(at(chart, ChartSeries::Planned, 3), 40.0);
  double expenses = 0.0;
  for (const double value : chart.values(ChartSeries::Expenses)) expenses += value;
  EXPECT_EQ(expenses, 42.0);
  EXPECT_EQ(chart.maximum, 300.0);

  EXPECT_EQ(common::cp1250ToUtf8(chart.title), "Zestawienie miesięczne danych za miesiąc: 04.2011");
  EXPECT_EQ(common::cp1250ToUtf8(chart.caption), "Oś pozioma: kolejne dni analizowanego miesiąca");
  EXPECT_EQ(chart.axisText.size(), 31u * 2 + 30 * 2);
  EXPECT_EQ(chart.axisText.substr(0, 10), "01  02  03");
  EXPECT_EQ(chart.axisText.substr(chart.axisText.size() - 6), "30  31");
}

TEST(MonthChart, DaysInTheMonth) {
  struct Case {
    int month;
    int year;
    int days;
  };
  const Case cases[] = {{1, 2011, 31},  {2, 2011, 28}, {2, 2012, 29}, {2, 1900, 29},
                        {4, 2011, 30},  {6, 2011, 30}, {9, 2011, 30}, {11, 2011, 30},
                        {12, 2011, 31}, {7, 2011, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(chartDaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
  PeriodFixture f;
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
  std::mt19937 random(7);
  const char* odd[] = {"31-02-2011",  "1-3-2011  ", "  -  -    ", "15-03-201",  "99-03-2011",
                       "15-03-2011x", "0a-03-2011", "29-02-2011", "31-03-2011", "00-03-2011"};
  for (const char* date : odd) f.add(LedgerKind::Rozchod, date, 1.5, 1);
  for (int i = 0; i < 600; ++i) {
    const auto date = common::makeDateText(static_cast<int>(random() % 33),
                                           static_cast<int>(random() % 4) + 1, 2011, '-');
    f.add(LedgerKind::Rozchod, date.str().c_str(), static_cast<double>(random() % 1000) / 4, 1);
  }
  for (int month = 1; month <= 4; ++month) {
    const auto first = common::makeDateText(1, month, 2011, '-');
    const TimeChart chart = computeMonthChart(f.period(), {first, first}, kAllTicked);
    ChartValues expected{};
    for (const LedgerEntry& row : f.period().ledger(LedgerKind::Rozchod)) {
      for (int d = 1; d <= chartDaysInMonth(month, 2011); ++d) {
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
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 2), 1.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 12), 40.0);
  EXPECT_EQ(at(chart, ChartSeries::Expenses, 13), 0.0);
  EXPECT_EQ(at(chart, ChartSeries::Income, 7), 70.0);
  EXPECT_EQ(at(chart, ChartSeries::Planned, 7), 8.0);
  EXPECT_EQ(chart.maximum, 70.0);
  EXPECT_EQ(chart.title, "Zestawienie roczne danych za rok: 2011");
  EXPECT_EQ(common::cp1250ToUtf8(chart.caption), "Oś pozioma: kolejne miesiące analizowanego roku");
  EXPECT_EQ(chart.axisText.substr(0, 16), "01            02");
  EXPECT_EQ(chart.axisText.size(), 12u * 2 + 11 * 12);
}

TEST(ValueLabels, FollowTheMaximumAndKeepThePreviousTextsWithoutData) {
  ValueLabels labels(',');
  EXPECT_EQ(labels.texts()[0], "100,00");
  EXPECT_EQ(labels.texts()[9], "10,00");
  EXPECT_EQ(labels.texts()[10], "0,00");

  labels.update(1234.5);
  EXPECT_EQ(labels.texts()[0], "1234,50");
  EXPECT_EQ(labels.texts()[1], "1111,05");
  EXPECT_EQ(labels.texts()[5], "617,25");
  EXPECT_EQ(labels.texts()[9], "123,45");
  EXPECT_EQ(labels.texts()[10], "0,00");

  const auto kept = labels.texts();
  labels.update(0.0);
  labels.update(-10.0);
  EXPECT_EQ(labels.texts(), kept);

  EXPECT_EQ(ValueLabels('.').texts()[10], "0.00");
}

TimeChart oneDayChart(int day, double value, const char* month = "01-04-2011") {
  PeriodFixture f;
  const std::string date = common::makeDateText(day, 4, 2011, '-').str();
  f.add(LedgerKind::Rozchod, date.c_str(), value, 1);
  return computeMonthChart(f.period(), monthOf(month), kAllTicked);
}

TEST(TimeChartDrawing, ASingleDayGetsASquareAndTheLineEndsAtPositionNOnTheZeroLine) {
  const TimeChartDrawing drawing = drawTimeChart(oneDayChart(10, 50.0), kAllTicked, false);
  ASSERT_EQ(drawing.traces.size(), 3u);
  const SeriesTrace& expenses = drawing.traces[0];
  EXPECT_EQ(expenses.series, ChartSeries::Expenses);
  const int x10 = 60 + 18 * 9;
  EXPECT_EQ(expenses.line, (std::vector<ChartPoint>{{60, 330}, {x10, 30}, {600, 330}}));
  EXPECT_EQ(expenses.squares, (std::vector<ChartBox>{{x10 - 2, 27, x10 + 4, 33}}));
  // Income and planned are empty: flat on the zero line, no squares.
  EXPECT_EQ(drawing.traces[1].line, (std::vector<ChartPoint>{{60, 330}, {600, 330}}));
  EXPECT_TRUE(drawing.traces[2].squares.empty());
}

TEST(TimeChartDrawing, FirstAndLastPointsWithValues) {
  PeriodFixture f;
  f.add(LedgerKind::Rozchod, "01-01-2011", 100.0, 1)
      .add(LedgerKind::Rozchod, "01-06-2011", 50.0, 1)
      .add(LedgerKind::Rozchod, "01-12-2011", 25.0, 1);
  const TimeChart chart = computeYearChart(f.period(), monthOf("01-01-2011"), kAllTicked);
  const TimeChartDrawing drawing = drawTimeChart(chart, {true, false, false}, false);
  ASSERT_EQ(drawing.traces.size(), 1u);
  const int x6 = 60 + 48 * 5;
  const int x12 = 60 + 48 * 11;
  EXPECT_EQ(drawing.traces[0].line, (std::vector<ChartPoint>{{60, 30}, {x6, 180}, {x12, 255}}));
  EXPECT_EQ(drawing.traces[0].squares,
            (std::vector<ChartBox>{
                {58, 27, 64, 33}, {x6 - 2, 177, x6 + 4, 183}, {x12 - 2, 252, x12 + 4, 258}}));
}

TEST(TimeChartDrawing, NothingButGridAndTicksWithoutData) {
  PeriodFixture f;
  const TimeChart empty = computeMonthChart(f.period(), monthOf("01-04-2011"), kAllTicked);
  const TimeChartDrawing drawing = drawTimeChart(empty, kAllTicked, true);
  EXPECT_TRUE(drawing.traces.empty());
  EXPECT_EQ(drawing.ticks.size(), 11u + 31u);
  EXPECT_FALSE(drawing.gridDots.empty());
  // A series left out draws nothing even when it has values.
  EXPECT_TRUE(drawTimeChart(oneDayChart(3, 10.0), {false, true, true}, false).traces.size() == 2);
}

TEST(TimeChartDrawing, GridDotsAndTicks) {
  PeriodFixture f;
  const TimeChart month = computeMonthChart(f.period(), monthOf("01-04-2011"), kAllTicked);
  const TimeChartDrawing monthDrawing = drawTimeChart(month, kAllTicked, true);
  ASSERT_EQ(monthDrawing.gridDots.size(), 31u * 41u);
  // Columns of 41 dots, every 7.5 pixels, halves to the even pixel.
  EXPECT_EQ(monthDrawing.gridDots[0], (ChartPoint{61, 30}));
  EXPECT_EQ(monthDrawing.gridDots[1], (ChartPoint{61, 38}));
  EXPECT_EQ(monthDrawing.gridDots[3], (ChartPoint{61, 52}));
  EXPECT_EQ(monthDrawing.gridDots.back(), (ChartPoint{61 + 18 * 30, 330}));
  EXPECT_TRUE(drawTimeChart(month, kAllTicked, false).gridDots.empty());
  EXPECT_EQ(monthDrawing.ticks[0].from, (ChartPoint{57, 30}));
  EXPECT_EQ(monthDrawing.ticks[10].to, (ChartPoint{59, 330}));
  EXPECT_EQ(monthDrawing.ticks[11].from, (ChartPoint{61, 332}));
  EXPECT_EQ(monthDrawing.ticks[12].to, (ChartPoint{79, 335}));

  const TimeChart year = computeYearChart(f.period(), monthOf("01-01-2011"), kAllTicked);
  const TimeChartDrawing yearDrawing = drawTimeChart(year, kAllTicked, true);
  ASSERT_EQ(yearDrawing.gridDots.size(), 23u * 21u);
  EXPECT_EQ(yearDrawing.gridDots[1], (ChartPoint{61, 45}));
  EXPECT_EQ(yearDrawing.gridDots.back(), (ChartPoint{61 + 24 * 22, 330}));
  EXPECT_EQ(yearDrawing.ticks[12].from, (ChartPoint{109, 332}));
}

}  // namespace
