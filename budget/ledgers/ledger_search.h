#pragma once
// "Szukaj": finds the next grid row whose displayed text contains a given
// text, wrapping around the ledger, one pass over the rows per press.

#include <optional>
#include <string>
#include <string_view>

#include "budget/data/ledger.h"
#include "budget/data/names.h"

namespace budget {

struct SearchRequest {
  std::string text;  // Windows-1250
  bool matchCase = false;
  bool down = true;
};

// The row texts the search looks in: the cells of columns 0 to 3 joined with
// nothing between them, as the grid shows them.
std::string searchRowText(const GroupNames& names, LedgerKind kind, const LedgerEntry& entry,
                          char decimalSeparator);

// The search position, one for all ledger tabs.
class LedgerSearch {
 public:
  // "Szukaj" or a change of tab: the next search starts at the selected row.
  void startNew() { newSearch_ = true; }
  bool newSearch() const { return newSearch_; }

  // One press of "Znajdź następny": the row (0-based) found, or nothing when
  // every row was examined without a match. selectedTop is the top row of
  // the grid's selection (0-based).
  std::optional<int> findNext(const Ledger& ledger, const GroupNames& names, LedgerKind kind,
                              char decimalSeparator, const SearchRequest& request, int selectedTop);

 private:
  int row_ = 1;  // the grid row examined next; data rows are 1..count
  bool newSearch_ = true;
};

// The first data row (0-based) to scroll to so that found row (0-based)
// shows near the foot of the grid, or nothing while it lies in the first 22.
std::optional<int> firstRowForFoundRow(int row);

}  // namespace budget
