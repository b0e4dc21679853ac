#include "budget/analysis/grid_text.h"

#include <algorithm>
#include <cmath>

namespace budget {

std::vector<int> proportionalColumnWidths(int gridWidth, std::span<const double> factors) {
  const double room = std::max(gridWidth - 25, 0);
  std::vector<int> widths;
  widths.reserve(factors.size());
  for (const double factor : factors) {
    // nearbyint rounds halves to even under the default rounding mode.
    widths.push_back(static_cast<int>(std::nearbyint(room * factor)));
  }
  return widths;
}

}  // namespace budget
