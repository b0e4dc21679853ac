#pragma once
// Where the money of the loaded period went: the expenses by group for the
// small chart on "Główne menu".

#include <string>
#include <vector>

#include "budget/data/database.h"

namespace budget {

struct ExpenseSlice {
  std::string name;  // the group's name without trailing blanks, or "pozostałe" (Windows-1250)
  double sum = 0.0;
  double percent = 0.0;  // of the expenses of all groups above zero
};

// The `largest` groups whose expenses are above zero, the largest first
// (equal sums in group order), and the other such groups together as
// "pozostałe". Empty when no group spent anything.
std::vector<ExpenseSlice> largestExpenseGroups(const PeriodData& period, const GroupNames& names,
                                               int largest = 8);

}  // namespace budget
