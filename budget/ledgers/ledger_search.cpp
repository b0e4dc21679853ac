/*
 * Implements "Znajdź następny": it finds the next row whose joined cell text contains the search
 * text. Unless matchCase is set, both texts are upper-cased with upperPolish. LedgerSearch keeps
 * row_ between presses as a 1-based grid row, so ledger row r is grid row r + 1. After startNew
 * the next press begins at the selected row itself; later presses step on from the last row found.
 */
#include "budget/ledgers/ledger_search.h"

#include "budget/ledgers/grid_layout.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/polish_case.h"

namespace budget {

std::string searchRowText(const GroupNames& names, LedgerKind kind, const LedgerEntry& entry,
                          char decimalSeparator) {
  std::string text;
  for (int column = 0; column < kLedgerColumnCount; ++column) {
    text += cellText(names, kind, entry, column, decimalSeparator);
  }
  return text;
}

std::optional<int> LedgerSearch::findNext(const Ledger& ledger, const GroupNames& names,
                                          LedgerKind kind, char decimalSeparator,
                                          const SearchRequest& request, int selectedTop) {
  const std::string wanted = request.matchCase ? request.text : common::upperPolish(request.text);
  const int step = request.down ? 1 : -1;
  row_ = newSearch_ ? selectedTop + 1 : row_ + step;
  newSearch_ = false;
  const int last = ledger.count();
  // As many tries as the grid has rows, its title row included.
  for (int tries = 0; tries <= last; ++tries) {
    // Wraps around the ledger. For example, with 5 rows a forward step to 6 goes back to 1, and a
    // backward step to 0 goes to 5.
    if (row_ > last) row_ = 1;
    if (row_ < 1) row_ = last;
    // Checked after the wrap, so an empty ledger returns nothing without reading a row.
    if (last == 0) return std::nullopt;
    std::string text = searchRowText(names, kind, ledger.row(row_ - 1), decimalSeparator);
    if (!request.matchCase) text = common::upperPolish(text);
    if (text.find(wanted) != std::string::npos) return row_ - 1;
    row_ += step;
  }
  return std::nullopt;
}

// For example, a found row 30 is treated as 31 rows, giving first row 9.
std::optional<int> firstRowForFoundRow(int row) { return firstRowAfterAddition(row + 1); }

}  // namespace budget
