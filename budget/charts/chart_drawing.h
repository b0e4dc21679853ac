#pragma once
// Where every dot, tick, line, square and bar of a chart lands, in pixels
// of the chart window's client area (x to the right, y downwards). Values
// map to y = 330 - v / M * 300, so 0 lies on the zero line y = 330 and M
// on y = 30.

#include <vector>

#include "budget/charts/group_chart.h"
#include "budget/charts/time_chart.h"

namespace budget {

inline constexpr int kChartTop = 30;
inline constexpr int kChartZeroLine = 330;
inline constexpr int kChartHeight = kChartZeroLine - kChartTop;

struct ChartPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartLine {
  ChartPoint from;
  ChartPoint to;
};

// A rectangle from (left, top) to (right, bottom); a filled one covers the
// pixels up to, not including, right and bottom.
struct ChartBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ChartBox&) const = default;
};

// One series: the line through its points and the squares on its non-zero
// points, all in the series' colour.
struct SeriesTrace {
  ChartSeries series = ChartSeries::Expenses;
  std::vector<ChartPoint> line;
  std::vector<ChartBox> squares;
};

struct TimeChartDrawing {
  std::vector<ChartPoint> gridDots;  // only with "Linie siatki"
  std::vector<ChartLine> ticks;
  std::vector<SeriesTrace> traces;  // ticked series, expenses first; none while M <= 0
};

// The value's height on the chart, rounded to the nearest pixel (halves to
// the even neighbour).
int chartY(double value, double maximum);

// The x of position n (1-based): 60 + step * (n - 1).
int positionX(const TimeChart& chart, int position);

TimeChartDrawing drawTimeChart(const TimeChart& chart, const SeriesFlags& ticked, bool grid);

struct GroupChartDrawing {
  std::vector<ChartBox> gridColumns;  // grey, only with "Linie siatki"
  std::vector<ChartPoint> gridDots;   // black, over the columns
  std::vector<ChartBox> bars;         // yellow, 3 pixels per percent
};

// The left edge of the bar at place p (1..30) of a page: 48 + 18 p.
int barX(int place);

// The bars of page 0 (groups 1-30) or 1 (groups 31-60). Without a total
// above 0 there are no bars; a group at or below 0 gets none, and a bar
// above 100 % (other groups being negative) is cut at the top of the chart.
GroupChartDrawing drawGroupChart(const GroupChart& chart, int page, bool grid);

}  // namespace budget
