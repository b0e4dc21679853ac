#pragma once
// The per-group table shared by the balance and the forecast: one entry per
// expense group (codes 1..30 and 32..61), filled from one ledger and put in
// the order the user chose.

#include <array>
#include <cstdint>
#include <optional>

#include "budget/data/names.h"

namespace budget {

inline constexpr int kGroupTotalCount = kUserGroupCount;

struct GroupTotal {
  GroupName name;
  int count = 0;
  double sum = 0.0;
};

// Entries 0..59 stand for the 60 expense groups in group order.
using GroupTotals = std::array<GroupTotal, kGroupTotalCount>;

// The three radio buttons "Grupami", "Rosnąco" and "Malejąco".
enum class GroupOrder { Grupami, Rosnaco, Malejaco };

// The entry (0-based) a row of the given group code adds to; none for codes
// that name no expense group (0, 31 "DOKONANE", above 61).
std::optional<int> groupPosition(std::uint8_t code);

// 60 entries named after the groups in group order, with counts and sums 0.
GroupTotals emptyGroupTotals(const GroupNames& names);

// Sixty passes of adjacent exchanges: with descending set the largest sum
// comes first, else the smallest. Equal sums are never exchanged.
void SortGroupTotals(GroupTotals& totals, bool descending);

// Applies a radio button: "Rosnąco" sorts with descending set (largest sum
// first), "Malejąco" with it clear (smallest first), "Grupami" leaves the
// group order.
void orderGroupTotals(GroupTotals& totals, GroupOrder order);

}  // namespace budget
