#pragma once
// Where every grid line, tick, line, square and bar of a chart lands, in
// the chart's drawing space of 620 × 356 (x to the right, y downwards),
// which the window stretches to its size. Values map to
// y = 330 - v / T * 300, so 0 lies on the zero line y = 330 and the top of
// the scale T on y = 30.

#include <string>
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

// One series: the line through its points and the squares on its points
// above zero, all in the series' colour.
struct SeriesTrace {
  ChartSeries series = ChartSeries::Expenses;
  std::vector<ChartPoint> line;
  std::vector<ChartBox> squares;
};

// A label of the value scale and the height it stands at.
struct ScaleMark {
  int y = 0;
  std::string text;
  bool operator==(const ScaleMark&) const = default;
};

struct TimeChartDrawing {
  std::vector<ChartLine> gridLines;  // across the chart at each step, only with "Linie siatki"
  std::vector<ChartLine> ticks;      // at each step of the scale and each position
  std::vector<SeriesTrace> traces;   // ticked series with a value above 0, expenses first
  std::vector<ScaleMark> marks;      // from 0 up to the top of the scale
  bool empty() const { return traces.empty(); }  // shown as "Brak danych"
};

// The value's height on the chart for a scale reaching `top`, rounded to
// the nearest pixel (halves to the even neighbour).
int chartY(double value, double top);

// The x of position n (1-based): 60 + step * (n - 1).
int positionX(const TimeChart& chart, int position);

// The line of a series runs through every position, a day or month without
// rows on the zero line; a series with nothing above zero is not drawn.
TimeChartDrawing drawTimeChart(const TimeChart& chart, const SeriesFlags& ticked, bool grid,
                               char decimalSeparator);

// A bar of a group chart with the group's name and sum written along it.
struct GroupBar {
  ChartBox box;
  int place = 1;      // 1..30 on its page; bars take their colours by place
  std::string label;  // "NAME  123,45" (Windows-1250)
};

struct GroupChartDrawing {
  std::vector<ChartLine> gridLines;  // at every 10 %, only with "Linie siatki"
  std::vector<GroupBar> bars;        // 3 pixels per percent
};

// The left edge of the bar at place p (1..30) of a page: 48 + 18 p.
int barX(int place);

// The bars of page 0 (groups 1-30) or 1 (groups 31-60). Without a total
// above 0 there are no bars; a group at or below 0 gets none, a small one
// at least a line one pixel high, and a bar above 100 % (other groups being
// negative) is cut at the top of the chart.
GroupChartDrawing drawGroupChart(const GroupChart& chart, int page, bool grid,
                                 char decimalSeparator);

}  // namespace budget
