#pragma once
// "Sortuj": reorders one ledger in place by date, amount or code, ascending
// or descending. The order produced is exactly that of a plain exchange sort
// (for i < j, exchange rows i and j whenever the pair is out of order), which
// is what users' ledgers have always been sorted by: equal rows are not kept
// in their order, and rows whose key cannot be read never move.

#include <optional>

#include "budget/data/ledger.h"

namespace budget {

enum class SortKey { Date, Amount, Code };

// The choice of the sort dialog: " Kolejność " and " Względem ".
struct SortChoice {
  bool ascending = true;
  SortKey key = SortKey::Date;
};

// The variant 0..5: 3 for ascending, plus 1 for amounts or 2 for codes.
int sortVariant(const SortChoice& choice);

// The key a click on a grid's column title sorts by: the date, the amount,
// the group or kind; nothing for the description and the income grid's
// empty third column, which the sort does not know.
std::optional<SortKey> sortKeyOfColumn(LedgerKind kind, int column);

// Sorts the rows by the variant. Rows with an unreadable date (date variants)
// or an amount that is not a number stay where they are.
void sortLedger(Ledger& ledger, int variant);

}  // namespace budget
