/*
 * Turns one kind's readings into analysis entries and chart coordinates. buildAnalysisList
 * collects and date-sorts the readings of a kind and, for consumption, takes differences between
 * neighbours; each entry gets its cost at the kind's price. buildChartData takes entries from a
 * chosen row into at most kMaxChartPoints points of either series. chartGeometry then maps those
 * points to pixel x/y positions, seven scale labels and seven tick heights on a 301-pixel-high
 * plot.
 */
#include "verozize/meter_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/amount.h"
#include "common/cp1250.h"

namespace verozize {
namespace {

// Plot origin and size in pixels. Points are kStep apart from x 5: index 0 → 5, 1 → 52.7 → 53, 2 →
// 100.5 → 100.
constexpr double kX0 = 5;
constexpr double kY0 = 5;
constexpr double kPlotHeight = 301;
constexpr double kStep = 525.0 / 11.0;

// nearbyint under the default rounding mode sends halves to even, e.g. 155.5 → 156 and 52.5 → 52.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::int32_t moneyOf(double value, std::int32_t price) {
  // value × price/100 is the cost in currency, and × 100 makes it hundredths. For example, 15
  // units at price 50 give 750, shown as "7,50 zł". Results outside the int32 range are clamped.
  const double hundredths = std::nearbyint(value * price / 100.0 * 100.0);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(hundredths, kMin, kMax));
}

}  // namespace

MeterAnalysisList buildAnalysisList(const MeterRegister& data, int kind, ChartType type) {
  MeterAnalysisList readings;
  for (int i = 1; i <= data.count(); ++i) {
    const MeterReading& slot = data.reading(i);
    if (slot.kind() == kind) readings.push_back({std::string(slot.date()), slot.value(), 0});
  }
  // Sorted before differencing, so each difference follows the previous reading in date order.
  exchangeSortByDate(readings, [](const AnalysisEntry& e) { return e.date; });
  MeterAnalysisList entries;
  if (type == ChartType::Consumption) {
    // Readings 100, 130 and 145 give 30 dated 01-02 and 15 dated 01-03. Each difference takes the
    // later reading's date, and there is one entry fewer than readings.
    for (std::size_t i = 1; i < readings.size(); ++i) {
      entries.push_back({readings[i].date, readings[i].value - readings[i - 1].value, 0});
    }
  } else {
    entries = std::move(readings);
  }
  // A kind outside 1..kKindCount prices at 0, so every money value is 0.
  const std::int32_t price = kind >= 1 && kind <= kKindCount ? data.kind(kind).price() : 0;
  for (AnalysisEntry& entry : entries) entry.money = moneyOf(entry.value, price);
  return entries;
}

std::string priceLabelText(std::int32_t price, char decimalSeparator) {
  return common::formatAmount(price / 100.0, decimalSeparator) + common::cp(" zł");
}

std::optional<ChartData> buildChartData(const MeterAnalysisList& list, int firstRow,
                                        ChartType type, ChartSeries series) {
  if (list.size() < 2) return std::nullopt;
  ChartData chart;
  chart.mode = type == ChartType::CumulativeState ? ChartMode::ROSNACO : ChartMode::ROZNICE;
  // A negative firstRow starts from row 0.
  const std::size_t first = static_cast<std::size_t>(std::max(firstRow, 0));
  for (std::size_t i = first; i < list.size() && chart.points.size() < kMaxChartPoints; ++i) {
    const AnalysisEntry& entry = list[i];
    chart.points.push_back(
        {entry.date, series == ChartSeries::CounterState ? entry.value : entry.money / 100.0});
  }
  // A start row near the end can leave fewer than two points even from a long list.
  if (chart.points.size() < 2) return std::nullopt;
  return chart;
}

ChartGeometry chartGeometry(const ChartData& chart, char decimalSeparator) {
  ChartGeometry geometry;
  const auto [low, high] = std::minmax_element(
      chart.points.begin(), chart.points.end(),
      [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
  // With no points both ends are 0, the range is 0, and only the labels and ticks are filled.
  const double min = chart.points.empty() ? 0 : low->value;
  const double max = chart.points.empty() ? 0 : high->value;
  const double range = max - min;
  for (std::size_t i = 0; i < chart.points.size(); ++i) {
    geometry.x.push_back(roundEven(static_cast<double>(i) * kStep + kX0));
    const double v = chart.points[i].value;
    // Without a range there is nothing to scale: a flat line across the middle.
    const double share = range > 0 ? (v - min) / range : 0.5;
    // For values 10, 16 and 13: min 10, range 6, so y = 306, 5 and 155.5 → 156.
    geometry.y.push_back(roundEven(kY0 + kPlotHeight - kPlotHeight * share));
  }
  for (int j = 1; j <= 6; ++j) {
    geometry.scaleLabels[static_cast<std::size_t>(j - 1)] =
        common::formatAmount(min + (j - 1) * range / 6, decimalSeparator);
  }
  // The top label is taken from max itself, not from min + range, so it shows the exact largest
  // value.
  geometry.scaleLabels[6] = common::formatAmount(max, decimalSeparator);
  for (int j = 0; j <= 6; ++j) {
    // Ticks run from y 5 (j = 0) to 5 + 301 = 306 (j = 6).
    geometry.tickY[static_cast<std::size_t>(j)] = roundEven(kPlotHeight * j / 6 + kY0);
  }
  return geometry;
}

}  // namespace verozize
