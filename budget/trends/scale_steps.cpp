#include "budget/trends/scale_steps.h"

#include <algorithm>
#include <cmath>

namespace budget::trends {

ChartScale niceScale(double largest, int maxSteps) {
  if (!(largest > 0.0) || maxSteps < 1) return {};
  constexpr double kMantissas[] = {1.0, 2.0, 2.5, 5.0};
  // Start one decade below the raw step, so rounding of the logarithm can
  // never skip the smallest fitting step.
  const double raw = largest / maxSteps;
  double decade = std::pow(10.0, std::floor(std::log10(raw)) - 1.0);
  for (;;) {
    for (const double mantissa : kMantissas) {
      const double step = mantissa * decade;
      const double steps = std::ceil(largest / step - 1e-9);
      if (steps <= maxSteps) return {step, static_cast<int>(std::max(1.0, steps))};
    }
    decade *= 10.0;
  }
}

}  // namespace budget::trends
