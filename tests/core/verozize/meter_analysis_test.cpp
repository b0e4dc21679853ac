// The analysis list, the chart's points and where the chart window draws.

#include <gtest/gtest.h>

#include "verozize/meter_analysis.h"

namespace verozize {
namespace {

TEST(MeterAnalysis, ConsumptionBetweenReadingsWithItsMoney) {
  MeterRegister data;
  // Money is value times price: 30 × 50 = 1500.
  data.kind(2).setPrice(50);
  // The readings are added out of date order. The list follows dates: 100, 130, 145 gives
  // consumption of 30 and 15.
  data.AddReading(2, "01-03-2021", 145);
  data.AddReading(1, "01-01-2021", 999);
  data.AddReading(2, "01-01-2021", 100);
  data.AddReading(2, "01-02-2021", 130);
  const MeterAnalysisList consumption = buildAnalysisList(data, 2, ChartType::Consumption);
  ASSERT_EQ(consumption.size(), 2u);
  EXPECT_EQ(consumption[0].date, "01-02-2021");
  EXPECT_DOUBLE_EQ(consumption[0].value, 30);
  EXPECT_EQ(consumption[0].money, 1500);
  EXPECT_DOUBLE_EQ(consumption[1].value, 15);
  EXPECT_EQ(consumption[1].money, 750);

  const MeterAnalysisList states = buildAnalysisList(data, 2, ChartType::CumulativeState);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_DOUBLE_EQ(states[2].value, 145);
  EXPECT_EQ(states[2].money, 7250);
  // Kind 1 has a single reading, so there is no difference to show.
  EXPECT_TRUE(buildAnalysisList(data, 1, ChartType::Consumption).empty());
}

TEST(MeterAnalysis, TheChartStartsAtTheChosenRowAndTakesTwelve) {
  MeterAnalysisList list;
  for (int i = 1; i <= 20; ++i) list.push_back({"d" + std::to_string(i), double(i), i * 100});
  // Starting at index 3 gives d4, and twelve points reach d15. Consumption is drawn in ROZNICE
  // mode.
  const auto chart = buildChartData(list, 3, ChartType::Consumption, ChartSeries::CounterState);
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->points.size(), 12u);
  EXPECT_EQ(chart->points.front().date, "d4");
  EXPECT_EQ(chart->points.back().date, "d15");
  EXPECT_EQ(chart->mode, ChartMode::ROZNICE);

  // From index 17 only d18..d20 remain, three points, and a cumulative state is drawn in ROSNACO
  // mode.
  const auto money = buildChartData(list, 17, ChartType::CumulativeState, ChartSeries::Money);
  ASSERT_TRUE(money);
  EXPECT_EQ(money->points.size(), 3u);
  EXPECT_DOUBLE_EQ(money->points[0].value, 18);
  EXPECT_EQ(money->mode, ChartMode::ROSNACO);
}

TEST(MeterAnalysis, TooFewEntriesOrPointsGiveNoChart) {
  const MeterAnalysisList one = {{"01-01-2020", 1, 1}};
  EXPECT_FALSE(buildChartData(one, 0, ChartType::Consumption, ChartSeries::Money));
  const MeterAnalysisList three = {{"a", 1, 1}, {"b", 2, 2}, {"c", 3, 3}};
  // Starting at index 2 leaves one point, which is too few for a chart.
  EXPECT_FALSE(buildChartData(three, 2, ChartType::Consumption, ChartSeries::Money));
}

TEST(MeterAnalysis, GeometryPlacesPointsLabelsAndTicks) {
  ChartData chart{ChartMode::ROSNACO, {{"a", 10}, {"b", 16}, {"c", 13}}};
  const ChartGeometry g = chartGeometry(chart, ',');
  EXPECT_EQ(g.x, (std::vector<int>{5, 53, 100}));  // 5 + 525/11 = 52.73, 2·S + 5 = 100.45
  EXPECT_EQ(g.y, (std::vector<int>{306, 5, 156}));  // 156: 155.5 rounded to even
  EXPECT_EQ(g.scaleLabels.front(), "10,00");
  EXPECT_EQ(g.scaleLabels[1], "11,00");
  EXPECT_EQ(g.scaleLabels.back(), "16,00");
  // Seven ticks split 5..306 into six equal steps of about 50.2 pixels. They match the labels
  // 10..16 in steps of 1.
  EXPECT_EQ(g.tickY, (std::array<int, 7>{5, 55, 105, 156, 206, 256, 306}));
}

TEST(MeterAnalysis, EqualValuesDrawAFlatLineAcrossTheMiddle) {
  ChartData chart{ChartMode::ROZNICE, {{"a", 7}, {"b", 7}}};
  const ChartGeometry g = chartGeometry(chart, ',');
  // Both points sit at 156, halfway between 5 and 306.
  EXPECT_EQ(g.y, (std::vector<int>{156, 156}));
  for (const auto& label : g.scaleLabels) EXPECT_EQ(label, "7,00");
}

}  // namespace
}  // namespace verozize
