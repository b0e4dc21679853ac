/*
 * Fills a new period's ledgers from the old one: balances first, then debts, then planned rows,
 * each only when its CarryChoice box is ticked. A balance is the sum of bankBalanceChange over the
 * account's rows. Debts take two passes: the first totals, per debt pair, the returns dated by
 * today, and the second pays off the owed rows in ledger order from those totals. Planned rows are
 * copied unless marked done. Amounts under half a grosz count as zero, so near-settled balances
 * and debts are not carried.
 */
#include "budget/ledgers/period_carry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "budget/data/names.h"
#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ledger_totals.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

constexpr double kHalfGrosz = 0.005;

// Anything compareDateText does not report as Earlier or Same counts as not yet due.
bool datedByToday(const LedgerEntry& row, std::string_view today) {
  const common::DateOrder order = common::compareDateText(row.date.view(), today);
  return order == common::DateOrder::Earlier || order == common::DateOrder::Same;
}

void carryBalances(const PeriodData& from, PeriodData& to, std::string_view today,
                   std::string_view fromName) {
  const Description description(common::cp("Saldo z okresu ") + std::string(fromName));
  for (int account = 0; account < kBankAccountCount; ++account) {
    const LedgerKind kind = bankLedger(account);
    double balance = 0.0;
    for (const LedgerEntry& row : from.ledger(kind)) balance += bankBalanceChange(row);
    // A balance of -12.30 gives an Obciazenie row of 12.30; one of 0.004 gives no row.
    if (std::fabs(balance) < kHalfGrosz) continue;
    const auto code = balance > 0 ? BankOperationKind::Zasilenie : BankOperationKind::Obciazenie;
    to.ledger(kind).append(
        {DateText(today), std::fabs(balance), static_cast<std::uint8_t>(code), description});
  }
}

// A debt or loan kind and the kind of its return.
struct DebtPair {
  DebtKind owed;
  DebtKind returned;
};
constexpr DebtPair kDebtPairs[] = {{DebtKind::Dlug, DebtKind::Oddany},
                                   {DebtKind::Pozyczka, DebtKind::Odebrana}};

// Returns the pair whose owed or returned code matches. Any other debt code gives nullptr, and
// such rows are never carried.
const DebtPair* pairOf(std::uint8_t code) {
  for (const DebtPair& pair : kDebtPairs) {
    if (code == static_cast<std::uint8_t>(pair.owed) ||
        code == static_cast<std::uint8_t>(pair.returned)) {
      return &pair;
    }
  }
  return nullptr;
}

void carryDebts(const Ledger& from, Ledger& to, std::string_view today) {
  // What the returns made so far paid off, per kind of debt.
  double paidOff[std::size(kDebtPairs)] = {};
  for (const LedgerEntry& row : from) {
    const DebtPair* pair = pairOf(row.code);
    // Only returns dated by today reduce the debts; later ones are carried as they are in the
    // second pass.
    if (pair && row.code == static_cast<std::uint8_t>(pair->returned) && datedByToday(row, today))
      paidOff[pair - kDebtPairs] += row.amount;
  }
  for (const LedgerEntry& row : from) {
    const DebtPair* pair = pairOf(row.code);
    if (!pair) continue;
    if (row.code == static_cast<std::uint8_t>(pair->returned)) {
      if (!datedByToday(row, today)) to.append(row);
      continue;
    }
    double& paid = paidOff[pair - kDebtPairs];
    // Each owed row takes what it can of its pair's pool, up to its own amount; a negative amount
    // takes nothing. With Dlug rows of 100 and 50 and returns of 120, the first row is fully
    // covered and dropped, and the second is carried as 30.
    const double covered = std::clamp(paid, 0.0, std::max(row.amount, 0.0));
    paid -= covered;
    if (row.amount - covered < kHalfGrosz) continue;
    LedgerEntry open = row;
    open.amount = row.amount - covered;
    to.append(open);
  }
}

void carryPlanned(const Ledger& from, Ledger& to) {
  for (const LedgerEntry& row : from) {
    if (row.code != kDoneGroupCode) to.append(row);
  }
}

}  // namespace

void carryIntoNewPeriod(const PeriodData& from, PeriodData& to, const CarryChoice& choice,
                        std::string_view today, std::string_view fromName) {
  if (choice.balances) carryBalances(from, to, today, fromName);
  if (choice.debts) {
    carryDebts(from.ledger(LedgerKind::Dlugi), to.ledger(LedgerKind::Dlugi), today);
  }
  if (choice.planned) {
    carryPlanned(from.ledger(LedgerKind::Planowanie), to.ledger(LedgerKind::Planowanie));
  }
}

}  // namespace budget
