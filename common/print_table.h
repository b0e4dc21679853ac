#pragma once
// What one printed item is made of: a table of cell texts with a width for
// each column. Both programs build these tables and print them with the same
// routines; nothing else decides what reaches the paper.

#include <string>
#include <vector>

namespace common {

struct PrintTable {
  std::vector<int> widths;                     // per column, in screen pixels
  std::vector<std::vector<std::string>> rows;  // row 0: column titles; Windows-1250 texts
};

// One printed item: its title line and its table.
struct TitledTable {
  std::string title;  // Windows-1250
  PrintTable table;
};

}  // namespace common
