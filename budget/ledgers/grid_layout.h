#pragma once
// The geometry rules of the grids that do not depend on a widget toolkit:
// proportional column widths and the scroll position after an addition.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace budget {

// Widths (W - 25) x factor, each to the nearest whole pixel with a half going
// to the even neighbour, never below 0; the 25 pixels leave room for the
// scroll bar.
std::vector<int> proportionalColumnWidths(int gridWidth, std::span<const double> factors);

// The four columns of a ledger grid: 0.15, 0.17, 0.15 and 0.53 of the room.
std::array<int, 4> ledgerColumnWidths(int gridWidth);

// A bank account's grid with its balance column: the description gives up
// the room of the fifth, as wide as a group name's.
std::array<int, 5> balanceLedgerColumnWidths(int gridWidth);

// Widens every column to at least its minimum (the room its title needs),
// the extra room coming out of the donor column as far as the donor keeps
// its own minimum; with too little room in all, the proportions stay.
std::vector<int> widenToMinimums(std::vector<int> widths, const std::vector<int>& minimums,
                                 std::size_t donor);

// After adding a row to a grid of rowCount data rows: the first data row
// (0-based) to scroll to so that the last 22 rows are in view, or nothing
// while all rows fit.
std::optional<int> firstRowAfterAddition(int rowCount);

}  // namespace budget
