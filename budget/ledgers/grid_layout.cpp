#include "budget/ledgers/grid_layout.h"

#include <cmath>

namespace budget {
namespace {
constexpr int kScrollBarRoom = 25;
constexpr int kRowsKeptInView = 22;
}  // namespace

std::vector<int> proportionalColumnWidths(int gridWidth, std::initializer_list<double> factors) {
  std::vector<int> widths;
  widths.reserve(factors.size());
  const double room = gridWidth - kScrollBarRoom;
  // nearbyint rounds in the default mode, to nearest with ties to even.
  for (const double factor : factors)
    widths.push_back(static_cast<int>(std::nearbyint(room * factor)));
  return widths;
}

std::array<int, 4> ledgerColumnWidths(int gridWidth) {
  const auto widths = proportionalColumnWidths(gridWidth, {0.15, 0.17, 0.15, 0.53});
  return {widths[0], widths[1], widths[2], widths[3]};
}

std::optional<int> firstRowAfterAddition(int rowCount) {
  if (rowCount <= kRowsKeptInView) return std::nullopt;
  return rowCount - kRowsKeptInView;
}

}  // namespace budget
