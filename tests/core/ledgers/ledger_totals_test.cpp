// The figures under a ledger grid: sums of all rows and of a selection,
// a bank account's balance after each row and on today, and the line that
// shows them.

#include "budget/ledgers/ledger_totals.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace {

using namespace budget;

constexpr std::string_view kToday = "15-03-2011";

Ledger ledgerOf(std::initializer_list<LedgerEntry> rows) {
  Ledger ledger;
  for (const LedgerEntry& row : rows) ledger.append(row);
  return ledger;
}

TEST(LedgerTotals, SumsAllRowsAndAnyRangeOfThem) {
  const Ledger expenses = ledgerOf({{"01-03-2011", 10.25, 1, "a"},
                                    {"02-03-2011", 0.5, 2, "b"},
                                    {"20-03-2011", 100, 3, "c"},
                                    {"bez daty", -5, 4, "zwrot"}});
  LedgerTotals totals;
  totals.recompute(expenses, LedgerKind::Rozchod, kToday);
  EXPECT_EQ(totals.count(), 4);
  EXPECT_DOUBLE_EQ(totals.sum(), 105.75);
  EXPECT_FALSE(totals.hasBalance());
  const struct {
    int top, bottom;
    double sum;
  } ranges[] = {{0, 0, 10.25}, {1, 2, 100.5}, {2, 9, 95}, {-3, 1, 10.75}, {3, 1, 0}, {5, 7, 0}};
  for (const auto& r : ranges) {
    EXPECT_DOUBLE_EQ(totals.sumOf(r.top, r.bottom), r.sum) << r.top << ".." << r.bottom;
  }

  totals.recompute(Ledger(), LedgerKind::Przychod, kToday);
  EXPECT_EQ(totals.count(), 0);
  EXPECT_EQ(totals.sum(), 0.0);
}

// Deposits and credited interest add, the four kinds of debit subtract, a
// row of an unknown kind changes nothing; rows dated after today, or on a
// date that cannot be read, are left out of today's balance only.
TEST(LedgerTotals, ABankAccountsBalanceAfterEachRowAndOnToday) {
  const Ledger account = ledgerOf({{"01-03-2011", 1000, 1, "pensja"},
                                   {"02-03-2011", 300, 2, "czynsz"},
                                   {"03-03-2011", 2.5, 3, "opłata"},
                                   {"04-03-2011", 1.5, 4, "prowizja"},
                                   {"05-03-2011", 6, 5, "odsetki"},
                                   {"15-03-2011", 10, 6, "odsetki"},
                                   {"16-03-2011", 500, 1, "jutro"},
                                   {"  -  -    ", 40, 2, "bez daty"},
                                   {"01-03-2011", 99, 0, "zły kod"}});
  LedgerTotals totals;
  totals.recompute(account, LedgerKind::Ror2, kToday);
  ASSERT_TRUE(totals.hasBalance());
  const double after[] = {1000, 700, 697.5, 696, 690, 700, 1200, 1160, 1160};
  for (int row = 0; row < 9; ++row) EXPECT_DOUBLE_EQ(totals.balanceAfter(row), after[row]) << row;
  EXPECT_DOUBLE_EQ(totals.sum(), 1160);
  EXPECT_DOUBLE_EQ(totals.balanceToday(), 700);
  EXPECT_DOUBLE_EQ(totals.sumOf(1, 2), -302.5);
}

TEST(LedgerTotals, TheLineUnderTheGrid) {
  LedgerTotals expenses;
  expenses.recompute(ledgerOf({{"01-03-2011", 1234.5, 1, "a"}, {"02-03-2011", 0.5, 1, "b"}}),
                     LedgerKind::Rozchod, kToday);
  EXPECT_EQ(totalsLine(expenses, 1, 1234.5, ','), "Suma: 1235,00");
  EXPECT_EQ(totalsLine(expenses, 2, 1235, '.'), "Suma: 1235.00     Zaznaczone (2): 1235.00");

  LedgerTotals account;
  account.recompute(ledgerOf({{"01-03-2011", 100, 1, "a"}, {"01-04-2011", 300, 2, "b"}}),
                    LedgerKind::Ror1, kToday);
  EXPECT_EQ(common::cp1250ToUtf8(totalsLine(account, 0, 0, ',')),
            "Suma: -200,00     Saldo rachunku na dziś: 100,00");
}

}  // namespace
