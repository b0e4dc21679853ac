#pragma once
// What one printed item is made of: a table of cell texts with a width for
// each column. Both programs build these tables and print them with the same
// routines; nothing else decides what reaches the paper.

#include <string>
#include <vector>

namespace common {

enum class CellAlign { Left, Right };

struct PrintTable {
  std::vector<int> widths;                     // per column, in screen pixels
  std::vector<std::vector<std::string>> rows;  // row 0: column titles; Windows-1250 texts
  std::vector<CellAlign> align;                // per column; a column not named is left-aligned

  CellAlign alignOf(std::size_t column) const {
    return column < align.size() ? align[column] : CellAlign::Left;
  }
};

// One printed item: its title line and its table.
struct TitledTable {
  std::string title;  // Windows-1250
  PrintTable table;
};

}  // namespace common
