#pragma once
// Clipboard text and column widths of the three analysis grids.

#include <array>
#include <span>
#include <string>
#include <vector>

namespace budget {

// The cell texts of consecutive grid rows as copied: the columns of a row
// joined by tabs, the rows separated by line breaks (no break after the last).
template <std::size_t N>
std::string gridCopyText(std::span<const std::array<std::string, N>> rows) {
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) text += '\n';
    for (std::size_t c = 0; c < N; ++c) {
      if (c > 0) text += '\t';
      text += rows[r][c];
    }
  }
  return text;
}

// Share of (grid width - 25) each column gets (proportionalColumnWidths in
// budget/ledgers/grid_layout.h); the 25 pixels leave room for the scroll bar.
inline constexpr std::array<double, 4> kGroupGridFactors = {0.4, 0.2, 0.2, 0.2};
inline constexpr std::array<double, 3> kStatusGridFactors = {0.6, 0.2, 0.2};

}  // namespace budget
