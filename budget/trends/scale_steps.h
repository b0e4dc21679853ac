#pragma once
// The value axis of a chart in steps a person would choose: 1, 2, 2.5 or 5
// times a power of ten, from 0 up to a top that holds the largest value.

namespace budget::trends {

struct ChartScale {
  double step = 1.0;
  int steps = 1;  // the axis runs from 0 to step * steps
  double top() const { return step * steps; }
};

// The smallest nice step that reaches `largest` in at most `maxSteps` steps
// (maxSteps >= 1). A largest value of 0 or below gives the scale 0..1.
ChartScale niceScale(double largest, int maxSteps);

}  // namespace budget::trends
