/*
 * Works out the figures under a ledger grid in one pass over its rows. It stores a prefix-sum
 * vector whose entry i totals rows 0..i-1 and, for bank accounts, the balance of rows dated on or
 * before today. recompute must run after each change of the ledger, because sumOf, balanceAfter
 * and totalsLine only read what it stored. On bank ledgers each row counts through
 * bankBalanceChange, so the sums are signed moves of the balance.
 */
#include "budget/ledgers/ledger_totals.h"

#include <algorithm>

#include "budget/data/names.h"
#include "budget/ledgers/entry_forms.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

double bankBalanceChange(const LedgerEntry& row) {
  switch (static_cast<BankOperationKind>(row.code)) {
    case BankOperationKind::Zasilenie:
    case BankOperationKind::ProcentMa:
      return row.amount;
    case BankOperationKind::Obciazenie:
    case BankOperationKind::Oplaty:
    case BankOperationKind::Prowizje:
    case BankOperationKind::ProcentWinien:
      return -row.amount;
  }
  // Reached for any code outside the six named operation kinds.
  return 0.0;
}

namespace {

// Dates compared by their digits (positions 1-2, 4-5 and 7-10), as
// everywhere: 0 for one that cannot be read. Read here digit by digit, as it
// runs for every row of three ledgers at each change.
int dateKey(std::string_view text) {
  // Short texts go through splitDateText. Full-length ones are read at fixed offsets, year digits
  // first, then month, then day, giving a YYYYMMDD number, so a later date always has a larger
  // key. Any non-digit at those offsets gives 0.
  if (text.size() < 10) {
    const auto date = common::splitDateText(text);
    return date ? date->year * 10000 + date->month * 100 + date->day : 0;
  }
  int key = 0;
  for (const std::size_t at : {6, 7, 8, 9, 3, 4, 0, 1}) {
    const char c = text[at];
    if (c < '0' || c > '9') return 0;
    key = key * 10 + (c - '0');
  }
  return key;
}

}  // namespace

void LedgerTotals::recompute(const Ledger& ledger, LedgerKind kind, std::string_view today) {
  hasBalance_ = isBankLedger(kind);
  balanceToday_ = 0.0;
  // prefix_ restarts as one zero, so count() equals the ledger's row count. A row with no readable
  // date, or a today that cannot be read, never enters balanceToday_.
  prefix_.assign(1, 0.0);
  prefix_.reserve(static_cast<std::size_t>(ledger.count()) + 1);
  const int todayKey = hasBalance_ ? dateKey(today) : 0;
  for (const LedgerEntry& row : ledger) {
    const double amount = hasBalance_ ? bankBalanceChange(row) : row.amount;
    prefix_.push_back(prefix_.back() + amount);
    if (!hasBalance_) continue;
    const int key = dateKey(row.date.view());
    if (key != 0 && todayKey != 0 && key <= todayKey) balanceToday_ += amount;
  }
}

// The range is cut to the rows, and an empty or inverted range gives 0. Rows 2..4 sum to
// prefix_[5] - prefix_[2].
double LedgerTotals::sumOf(int top, int bottom) const {
  top = std::max(top, 0);
  bottom = std::min(bottom, count() - 1);
  if (top > bottom) return 0.0;
  return prefix_[static_cast<std::size_t>(bottom) + 1] - prefix_[static_cast<std::size_t>(top)];
}

// Out of range gives 0. Row 0 gives the first row's own effect, prefix_[1].
double LedgerTotals::balanceAfter(int row) const {
  if (row < 0 || row >= count()) return 0.0;
  return prefix_[static_cast<std::size_t>(row) + 1];
}

std::string totalsLine(const LedgerTotals& totals, int selectedRows, double selectedSum,
                       char decimalSeparator) {
  const auto amount = [decimalSeparator](double value) {
    return common::formatAmount(value, decimalSeparator);
  };
  std::string line = "Suma: " + amount(totals.sum());
  // The selection part appears only when two or more rows are selected. The whole line is
  // converted to Windows-1250 at the end because it contains Polish letters.
  if (selectedRows > 1) {
    line += "     Zaznaczone (" + std::to_string(selectedRows) + "): " + amount(selectedSum);
  }
  if (totals.hasBalance()) {
    line += "     Saldo rachunku na dziś: " + amount(totals.balanceToday());
  }
  return common::cp(line);
}

}  // namespace budget
