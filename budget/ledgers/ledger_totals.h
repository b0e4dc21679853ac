#pragma once
// The figures under a ledger grid: the sum of its rows and of the rows
// selected and, for a bank account, the balance after each row and on
// today. They are worked out once per change of the ledger, never while
// the grid paints; a selection's sum is then two look-ups per range.

#include <string>
#include <string_view>
#include <vector>

#include "budget/data/ledger.h"

namespace budget {

// A bank row's effect on the account: deposits and credited interest
// bring money in, debits, fees, commissions and charged interest take it
// out; a row of any other code changes nothing.
double bankBalanceChange(const LedgerEntry& row);

class LedgerTotals {
 public:
  // Works the figures out anew from the ledger; today decides which bank
  // rows make the balance on today (those dated on or before it).
  void recompute(const Ledger& ledger, LedgerKind kind, std::string_view today);

  int count() const { return static_cast<int>(prefix_.size()) - 1; }
  // The rows' amounts added up; on a bank account each row counts with its
  // effect on the balance, so the sum says how much the rows moved it.
  double sum() const { return prefix_.back(); }
  // The same for rows top..bottom (0-based, inclusive), cut to the rows.
  double sumOf(int top, int bottom) const;

  bool hasBalance() const { return hasBalance_; }
  // Bank accounts: the balance after row (0-based) in the stored order.
  double balanceAfter(int row) const;
  // Bank accounts: the balance of the rows dated today or earlier.
  double balanceToday() const { return balanceToday_; }

 private:
  std::vector<double> prefix_{0.0};  // prefix_[i]: rows 0..i-1 added up
  bool hasBalance_ = false;
  double balanceToday_ = 0.0;
};

// The line under the grid (Windows-1250): the sum of the rows, of the
// selected ones when more than one is selected and, on a bank account, its
// balance on today.
std::string totalsLine(const LedgerTotals& totals, int selectedRows, double selectedSum,
                       char decimalSeparator);

}  // namespace budget
