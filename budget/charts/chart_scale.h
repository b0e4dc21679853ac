#pragma once
// The value scale of a chart: steps a person would choose (1, 2, 2.5 or 5
// times a power of ten) and their labels with the thousands set apart.

#include <string>

namespace budget {

struct ChartScale {
  double step = 0.0;  // between two labels
  int steps = 0;      // from 0 to the top; 0 when there is nothing to show
  double top() const { return step * steps; }
};

// The smallest step of 1, 2, 2.5 or 5 × 10ⁿ (at least 0.01, a grosz) that
// reaches `maximum` in at most `maxSteps` steps; no steps for a maximum that
// is not above 0.
ChartScale niceScale(double maximum, int maxSteps = 10);

// The label of a value on the scale: thousands set apart by a blank,
// decimals only as many as the step has ("1 000", "2,5", "0,25").
std::string scaleLabel(double value, const ChartScale& scale, char decimalSeparator);

// An amount with two decimals and its thousands set apart ("12 345,60").
std::string legendAmount(double amount, char decimalSeparator);

}  // namespace budget
