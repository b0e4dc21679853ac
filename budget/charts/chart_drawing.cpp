#include "budget/charts/chart_drawing.h"

#include <algorithm>
#include <cmath>

namespace budget {
namespace {

constexpr int kFirstPointX = 60;
constexpr int kBarWidth = 15;
constexpr int kBarStep = 18;

int nearestPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

std::vector<ChartPoint> dotGrid(int columns, int left, double columnStep, int rows,
                                double rowStep) {
  std::vector<ChartPoint> dots;
  dots.reserve(static_cast<std::size_t>(columns * rows));
  for (int k = 0; k < columns; ++k) {
    for (int j = 0; j < rows; ++j) {
      dots.push_back({nearestPixel(left + columnStep * k), nearestPixel(kChartTop + rowStep * j)});
    }
  }
  return dots;
}

std::vector<ChartLine> timeTicks(const TimeChart& chart) {
  std::vector<ChartLine> ticks;
  for (int j = 0; j <= 10; ++j) {
    const int y = kChartTop + 30 * j;
    ticks.push_back({{57, y}, {59, y}});
  }
  // Year ticks run on past the window's edge, where nobody sees them.
  for (int i = 0; i <= 30; ++i) {
    const int x = 61 + chart.step * i;
    ticks.push_back({{x, 332}, {x, 335}});
  }
  return ticks;
}

// The line starts at position 1 and runs straight from one non-zero point
// to the next, always ending at position N (on the zero line when N has no
// value).
SeriesTrace trace(const TimeChart& chart, ChartSeries series) {
  SeriesTrace trace;
  trace.series = series;
  const ChartValues& values = chart.values(series);
  for (int n = 1; n <= chart.positions; ++n) {
    const double value = values[static_cast<std::size_t>(n - 1)];
    const bool nonZero = value > 0.0;
    if (!nonZero && n != 1 && n != chart.positions) continue;
    const int x = positionX(chart, n);
    const int y = nonZero ? chartY(value, chart.maximum) : kChartZeroLine;
    trace.line.push_back({x, y});
    if (nonZero) trace.squares.push_back({x - 2, y - 3, x + 4, y + 3});
  }
  return trace;
}

}  // namespace

int chartY(double value, double maximum) {
  return kChartZeroLine - nearestPixel(value / maximum * kChartHeight);
}

int positionX(const TimeChart& chart, int position) {
  return kFirstPointX + chart.step * (position - 1);
}

TimeChartDrawing drawTimeChart(const TimeChart& chart, const SeriesFlags& ticked, bool grid) {
  TimeChartDrawing drawing;
  if (grid) {
    drawing.gridDots = chart.yearly ? dotGrid(23, 61, 24, 21, 15) : dotGrid(31, 61, 18, 41, 7.5);
  }
  drawing.ticks = timeTicks(chart);
  if (!(chart.maximum > 0.0)) return drawing;
  for (int s = 0; s < kChartSeriesCount; ++s) {
    if (ticked[static_cast<std::size_t>(s)]) {
      drawing.traces.push_back(trace(chart, static_cast<ChartSeries>(s)));
    }
  }
  return drawing;
}

int barX(int place) { return 48 + kBarStep * place; }

GroupChartDrawing drawGroupChart(const GroupChart& chart, int page, bool grid) {
  GroupChartDrawing drawing;
  if (grid) {
    for (int p = 1; p <= kGroupsPerPage; ++p) {
      drawing.gridColumns.push_back({barX(p), kChartTop, barX(p) + kBarWidth, kChartZeroLine});
    }
    drawing.gridDots = dotGrid(274, 61, 2, 21, 15);
  }
  if (!(chart.total > 0.0)) return drawing;
  for (int p = 1; p <= kGroupsPerPage; ++p) {
    const double sum = chart.totals[static_cast<std::size_t>(p - 1 + page * kGroupsPerPage)].sum;
    const int top = std::max(kChartTop, chartY(sum, chart.total));
    if (top < kChartZeroLine) {
      drawing.bars.push_back({barX(p), top, barX(p) + kBarWidth, kChartZeroLine});
    }
  }
  return drawing;
}

}  // namespace budget
