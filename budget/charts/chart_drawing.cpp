/*
 * drawTimeChart keeps each ticked series that has a value above zero and traces it through
 * positionX and chartY, then adds grid lines, ticks and scale labels only when at least one trace
 * exists. drawGroupChart lays out the bars of one page of 30 groups side by side at barX, each as
 * tall as its share of the total. Nothing is painted here; callers draw the returned lines, boxes
 * and labels.
 */
#include "budget/charts/chart_drawing.h"

#include <algorithm>
#include <cmath>

#include "common/amount.h"

namespace budget {
namespace {

constexpr int kFirstPointX = 60;
constexpr int kBarWidth = 15;
constexpr int kBarStep = 18;

int nearestPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

// The left edge is x 56, 4 pixels left of the first point.
constexpr int kChartLeft = kFirstPointX - 4;
constexpr int kChartRight = 604;

std::vector<ChartLine> timeTicks(const TimeChart& chart) {
  std::vector<ChartLine> ticks;
  for (int k = 0; k <= chart.scale.steps; ++k) {
    const int y = chartY(k * chart.scale.step, chart.scale.top());
    // Scale ticks stick out 3 pixels to the left of the edge, from x 53 to 56.
    ticks.push_back({{kChartLeft - 3, y}, {kChartLeft, y}});
  }
  for (int n = 1; n <= chart.positions; ++n) {
    const int x = positionX(chart, n);
    // Position ticks hang 4 pixels below the zero line.
    ticks.push_back({{x, kChartZeroLine}, {x, kChartZeroLine + 4}});
  }
  return ticks;
}

std::vector<ChartLine> gridLines(const TimeChart& chart) {
  std::vector<ChartLine> lines;
  // k starts at 1, so no grid line lies on the zero line.
  for (int k = 1; k <= chart.scale.steps; ++k) {
    const int y = chartY(k * chart.scale.step, chart.scale.top());
    lines.push_back({{kChartLeft, y}, {kChartRight, y}});
  }
  return lines;
}

bool hasValueAboveZero(const TimeChart& chart, ChartSeries series) {
  const ChartValues& values = chart.values(series);
  // Only the first chart.positions values count; any values beyond them are ignored.
  return std::any_of(values.begin(), values.begin() + chart.positions,
                     [](double value) { return value > 0.0; });
}

// Values below zero stay on the zero line: the scale starts at 0.
SeriesTrace trace(const TimeChart& chart, ChartSeries series) {
  SeriesTrace trace;
  trace.series = series;
  const ChartValues& values = chart.values(series);
  for (int n = 1; n <= chart.positions; ++n) {
    const double value = values[static_cast<std::size_t>(n - 1)];
    const int x = positionX(chart, n);
    const int y = value > 0.0 ? chartY(value, chart.scale.top()) : kChartZeroLine;
    trace.line.push_back({x, y});
    // A 6 × 6 square centred on the point; points at or below zero get no square.
    if (value > 0.0) trace.squares.push_back({x - 3, y - 3, x + 3, y + 3});
  }
  return trace;
}

}  // namespace

int chartY(double value, double top) {
  // For example, a value of 250 on a scale topping at 1000 gives 250 / 1000 × 300 = 75, so y = 330
  // − 75 = 255.
  return kChartZeroLine - nearestPixel(value / top * kChartHeight);
}

int positionX(const TimeChart& chart, int position) {
  // For example, a step of 18 puts position 3 at 60 + 18 × 2 = 96.
  return kFirstPointX + chart.step * (position - 1);
}

TimeChartDrawing drawTimeChart(const TimeChart& chart, const SeriesFlags& ticked, bool grid,
                               char decimalSeparator) {
  TimeChartDrawing drawing;
  // A scale of zero steps means no value above zero, and then an empty drawing.
  if (chart.scale.steps == 0) return drawing;
  for (int s = 0; s < kChartSeriesCount; ++s) {
    const auto series = static_cast<ChartSeries>(s);
    if (ticked[static_cast<std::size_t>(s)] && hasValueAboveZero(chart, series)) {
      drawing.traces.push_back(trace(chart, series));
    }
  }
  if (drawing.empty()) return drawing;
  if (grid) drawing.gridLines = gridLines(chart);
  drawing.ticks = timeTicks(chart);
  // For example, step 250 with 4 steps gives the labels 0, 250, 500, 750 and 1000 at y 330, 255,
  // 180, 105 and 30.
  for (int k = 0; k <= chart.scale.steps; ++k) {
    const double value = k * chart.scale.step;
    drawing.marks.push_back({chartY(value, chart.scale.top()),
                             scaleLabel(value, chart.scale, decimalSeparator)});
  }
  return drawing;
}

// Place 1 starts at x 66 and place 30 at x 588.
int barX(int place) { return 48 + kBarStep * place; }

GroupChartDrawing drawGroupChart(const GroupChart& chart, int page, bool grid,
                                 char decimalSeparator) {
  GroupChartDrawing drawing;
  if (grid) {
    for (int tenth = 1; tenth <= 10; ++tenth) {
      // 30 pixels per tenth, so the lines run from y 300 up to y 30 and from x 62 to 607.
      const int y = kChartZeroLine - 30 * tenth;
      drawing.gridLines.push_back({{barX(1) - 4, y}, {barX(kGroupsPerPage) + kBarWidth + 4, y}});
    }
  }
  // The negated test also treats a NaN total as no total.
  if (!(chart.total > 0.0)) return drawing;
  for (int p = 1; p <= kGroupsPerPage; ++p) {
    // Page 1, place 1 reads group 31 (index 30); totals must hold at least (page + 1) × 30
    // entries.
    const GroupTotal& group = chart.totals[static_cast<std::size_t>(p - 1 + page * kGroupsPerPage)];
    if (!(group.sum > 0.0)) continue;
    // A sum too small for one pixel gives y 330, clamped to 329 for a bar one pixel high; a sum
    // above the total gives y above 30, clamped to 30.
    const int top = std::clamp(chartY(group.sum, chart.total), kChartTop, kChartZeroLine - 1);
    std::string name(group.name.view());
    // Trailing blanks are cut; an all-blank name gives npos + 1 = 0 and becomes empty.
    name.erase(name.find_last_not_of(' ') + 1);
    drawing.bars.push_back({{barX(p), top, barX(p) + kBarWidth, kChartZeroLine},
                            p,
                            name + "  " + common::formatAmount(group.sum, decimalSeparator)});
  }
  return drawing;
}

}  // namespace budget
