/*
 * Builds and orders the per-group table. emptyGroupTotals names the 60 entries, addRowsToGroups
 * fills them through groupPosition, and orderGroupTotals sorts them by sum for the two sorted
 * buttons.
 */
#include "budget/analysis/group_totals.h"

#include <utility>

namespace budget {

std::optional<int> groupPosition(std::uint8_t code) { return groupIndexFromCode(code); }

GroupTotals emptyGroupTotals(const GroupNames& names) {
  GroupTotals totals;
  for (int k = 0; k < kGroupTotalCount; ++k) {
    totals[static_cast<std::size_t>(k)].name = groupName(names, groupCodeFromIndex(k));
  }
  return totals;
}

void SortGroupTotals(GroupTotals& totals, bool descending) {
  // Each pass moves at least one entry to its final place, so sixty passes suffice.
  for (int pass = 0; pass < kGroupTotalCount; ++pass) {
    for (std::size_t j = 1; j < totals.size(); ++j) {
      const double before = totals[j - 1].sum;
      const double after = totals[j].sum;
      if (descending ? before < after : before > after) std::swap(totals[j - 1], totals[j]);
    }
  }
}

void orderGroupTotals(GroupTotals& totals, GroupOrder order) {
  if (order == GroupOrder::Rosnaco) SortGroupTotals(totals, true);
  if (order == GroupOrder::Malejaco) SortGroupTotals(totals, false);
}

}  // namespace budget
