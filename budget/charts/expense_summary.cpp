/*
 * Sums the expense ledger of the loaded period into the named groups and drops every group whose
 * sum is not above zero. The rest are ordered by sum, and groups past the `largest` are folded
 * into one trailing "pozostałe" slice. Each slice then gets its share of the total in percent.
 */
#include "budget/charts/expense_summary.h"

#include <algorithm>

#include "budget/analysis/group_analysis.h"
#include "budget/analysis/group_totals.h"
#include "common/cp1250.h"

namespace budget {

std::vector<ExpenseSlice> largestExpenseGroups(const PeriodData& period, const GroupNames& names,
                                               int largest) {
  GroupTotals totals = emptyGroupTotals(names);
  // No date span is given and the forecast flag is off, so every expense row of the period is
  // added to its group.
  addRowsToGroups(period.ledger(LedgerKind::Rozchod), nullptr, false, totals);
  std::vector<ExpenseSlice> slices;
  double total = 0.0;
  for (const GroupTotal& group : totals) {
    // The negated test also drops a NaN sum, not only zero and negative ones.
    if (!(group.sum > 0.0)) continue;
    std::string name(group.name.view());
    // Trims trailing blanks; an all-blank name gives npos + 1, which wraps to 0, so the name
    // becomes empty.
    name.erase(name.find_last_not_of(' ') + 1);
    slices.push_back({name, group.sum, 0.0});
    total += group.sum;
  }
  std::stable_sort(slices.begin(), slices.end(),
                   [](const ExpenseSlice& a, const ExpenseSlice& b) { return a.sum > b.sum; });
  // Example: with 11 groups above zero and largest 8, the 8 largest are kept and a ninth slice
  // holds the sum of the other 3.
  if (static_cast<int>(slices.size()) > largest) {
    ExpenseSlice rest{common::cp("pozostałe"), 0.0, 0.0};
    for (auto it = slices.begin() + largest; it != slices.end(); ++it) rest.sum += it->sum;
    slices.resize(static_cast<std::size_t>(largest));
    slices.push_back(rest);
  }
  // total is above zero whenever a slice exists, since only positive sums were added to it.
  for (ExpenseSlice& slice : slices) slice.percent = slice.sum / total * 100.0;
  return slices;
}

}  // namespace budget
