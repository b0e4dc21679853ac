/*
 * Pure, toolkit-free geometry for the grids, with no shared state. Column widths are fractions of
 * the grid width less room for the scroll bar. Columns can be widened to minimums at one donor
 * column's expense, and the top row to scroll to follows a row count.
 */
#include "budget/ledgers/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace budget {
namespace {
constexpr int kScrollBarRoom = 25;
constexpr int kRowsKeptInView = 22;
}  // namespace

std::vector<int> proportionalColumnWidths(int gridWidth, std::span<const double> factors) {
  std::vector<int> widths;
  widths.reserve(factors.size());
  // For example, width 425 gives room 400, so factor 0.15 gives 60 and 0.53 gives 212. A grid
  // narrower than 25 gives room 0, and all widths come out 0.
  const double room = std::max(gridWidth - kScrollBarRoom, 0);
  // nearbyint rounds in the default mode, to nearest with ties to even.
  for (const double factor : factors)
    widths.push_back(static_cast<int>(std::nearbyint(room * factor)));
  return widths;
}

std::array<int, 4> ledgerColumnWidths(int gridWidth) {
  static constexpr std::array<double, 4> kFactors = {0.15, 0.17, 0.15, 0.53};
  const auto widths = proportionalColumnWidths(gridWidth, kFactors);
  return {widths[0], widths[1], widths[2], widths[3]};
}

std::array<int, 5> balanceLedgerColumnWidths(int gridWidth) {
  static constexpr std::array<double, 5> kFactors = {0.15, 0.17, 0.15, 0.38, 0.15};
  const auto widths = proportionalColumnWidths(gridWidth, kFactors);
  return {widths[0], widths[1], widths[2], widths[3], widths[4]};
}

std::vector<int> widenToMinimums(std::vector<int> widths, const std::vector<int>& minimums,
                                 std::size_t donor) {
  if (donor >= widths.size() || minimums.size() != widths.size()) return widths;
  int needed = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    // Only shortfalls of the non-donor columns count; the donor's own width is checked next.
    if (c != donor) needed += std::max(minimums[c] - widths[c], 0);
  }
  // All or nothing: if the donor cannot give the whole shortfall and stay at its minimum, no
  // column changes. For example, widths {50, 300}, minimums {70, 100} and donor 1 give needed 20
  // and result {70, 280}.
  if (needed == 0 || widths[donor] - needed < minimums[donor]) return widths;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (c != donor) widths[c] = std::max(widths[c], minimums[c]);
  }
  widths[donor] -= needed;
  return widths;
}

std::optional<int> firstRowAfterAddition(int rowCount) {
  if (rowCount <= kRowsKeptInView) return std::nullopt;
  // For example, 30 rows give first row 8, so rows 8..29 are in view.
  return rowCount - kRowsKeptInView;
}

}  // namespace budget
