// The debt with its return row, the bank row copied into income or
// expenses, transfers and account descriptions.

#include <gtest/gtest.h>

#include "budget/ledgers/bank_accounts.h"
#include "tests/core/ledgers/ledger_fixture.h"

namespace ledger_testing {
namespace {

using BankAndDebt = LedgerFixture;

// Tests the editor's debt, bank, transfer and account-info dialogs. The ui double returns queued
// answers (debt, bank, transfer and account forms, plus yes/no answers) and records every form and
// message it showed. `debtForm` builds a debt form with fixed descriptions for the debt and its
// return, a dialog position, the companion box and a return date. The checks cover when a return
// row is added and how it is coded. They also cover when a bank row is copied into income or
// expenses, and how a transfer writes two rows or none. The last test checks how account details
// are trimmed, cut and shown in the strip.
DebtEntryForm debtForm(const char* date, const char* amount, int position, bool companion,
                       const char* returnDate) {
  return DebtEntryForm{typed(date, amount, position, "dla Jana"), companion, returnDate,
                       common::cp("zwrot od Jana")};
}

TEST_F(BankAndDebt, LoanWithReturnDateAddsTheCollectionRow) {
  ui.debtAnswers.push_back(debtForm("01-03-2011", "200", 1, true, "01-06-2011"));
  editor.addEntry(LedgerKind::Dlugi);
  ASSERT_EQ(ui.shownDebtForms.size(), 1u);
  // A new debt form offers today's date (15-03-2011 in this fixture) for both dates, the companion
  // box ticked and an empty amount.
  EXPECT_EQ(ui.shownDebtForms[0].debt.date, "15-03-2011");
  EXPECT_EQ(ui.shownDebtForms[0].returnDate, "15-03-2011");
  EXPECT_TRUE(ui.shownDebtForms[0].companion);
  EXPECT_EQ(ui.shownDebtForms[0].debt.amount, "");

  const Ledger& debts = ledger(LedgerKind::Dlugi);
  ASSERT_EQ(debts.count(), 2);
  EXPECT_EQ(debts.row(0).date, "01-03-2011");
  // Position 1 is stored as code 2. Its return row gets code 4, two above the debt's own code.
  EXPECT_EQ(debts.row(0).code, 2);
  EXPECT_DOUBLE_EQ(debts.row(0).amount, 200.0);
  EXPECT_EQ(debts.row(0).description, "dla Jana");
  EXPECT_EQ(debts.row(1).date, "01-06-2011");
  EXPECT_EQ(debts.row(1).code, 4);
  EXPECT_DOUBLE_EQ(debts.row(1).amount, 200.0);
  EXPECT_EQ(utf8(debts.row(1).description), "zwrot od Jana");
  EXPECT_EQ(display.appended.size(), 2u);
  EXPECT_TRUE(session.periodModified);
}

TEST_F(BankAndDebt, ReturnDateNotLaterKeepsTheDialogOpen) {
  ui.debtAnswers = {debtForm("01-03-2011", "200", 1, true, "01-03-2011"),
                    debtForm("01-03-2011", "200", 0, true, "28-02-2011"),
                    debtForm("01-03-2011", "200", 0, true, "  -  -    ")};
  editor.addEntry(LedgerKind::Dlugi);
  // Equal and earlier return dates are each rejected with the message, and the dialog reopens with
  // the next queued answer.
  EXPECT_EQ(ui.debtDialogRejections, 2);
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].text,
            "Termin zwrotu jest młodszy od daty dokonania operacji. Popraw daty!");
  EXPECT_EQ(ui.shown()[0].title, "Uwaga");
  // An unreadable return date passes and becomes today.
  ASSERT_EQ(ledger(LedgerKind::Dlugi).count(), 2);
  EXPECT_EQ(ledger(LedgerKind::Dlugi).row(1).date, "15-03-2011");
  // Position 0 gives code 1, so its return row gets code 3.
  EXPECT_EQ(ledger(LedgerKind::Dlugi).row(1).code, 3);
}

TEST_F(BankAndDebt, OnlyADebtOrALoanWithTheBoxTickedGetsAReturnRow) {
  struct Case {
    int position;
    bool companion;
    int rows;
    const char* returnDate;  // an earlier date is only checked with a return row
  };
  for (const Case c : {Case{2, true, 1, "01-01-2011"}, Case{3, true, 1, "01-01-2011"},
                       Case{0, false, 1, "01-01-2011"}, Case{0, true, 2, "01-04-2011"}}) {
    SCOPED_TRACE(c.position);
    ledger(LedgerKind::Dlugi).clear();
    ui.debtAnswers.push_back(debtForm("01-03-2011", "5", c.position, c.companion, c.returnDate));
    editor.addEntry(LedgerKind::Dlugi);
    ASSERT_EQ(ledger(LedgerKind::Dlugi).count(), c.rows);
    EXPECT_EQ(ledger(LedgerKind::Dlugi).row(0).code, c.position + 1);
  }
}

TEST_F(BankAndDebt, ReturnRowNeverTakesTheLedgerPastItsCapacity) {
  fill(LedgerKind::Dlugi, kLedgerCapacity - 1);
  ui.debtAnswers.push_back(debtForm("01-03-2011", "5", 0, true, "01-04-2011"));
  editor.addEntry(LedgerKind::Dlugi);
  EXPECT_EQ(ledger(LedgerKind::Dlugi).count(), kLedgerCapacity);
  // The debt row fills the last slot and keeps its code 1. Only the return row is refused, with
  // the message.
  EXPECT_EQ(ledger(LedgerKind::Dlugi).row(kLedgerCapacity - 1).code, 1);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Za dużo danych w bazie");
  EXPECT_EQ(ui.shown()[0].title, "Uwaga!");
}

TEST_F(BankAndDebt, DepositIsMirroredIntoIncome) {
  ui.bankAnswers.push_back(BankEntryForm{typed("03-03-2011", "100", 0, "wpłata"), true, 7});
  editor.addEntry(LedgerKind::Ror1);
  ASSERT_EQ(ledger(LedgerKind::Ror1).count(), 1);
  ASSERT_EQ(ledger(LedgerKind::Przychod).count(), 1);
  const LedgerEntry& income = ledger(LedgerKind::Przychod).row(0);
  EXPECT_EQ(income.date, "03-03-2011");
  EXPECT_DOUBLE_EQ(income.amount, 100.0);
  // The form's group 7 does not reach the income row, which gets code 0.
  EXPECT_EQ(income.code, 0);
  EXPECT_EQ(utf8(income.description), "wpłata");
  EXPECT_EQ(display.appended, (std::vector{LedgerKind::Ror1, LedgerKind::Przychod}));
  EXPECT_TRUE(ledger(LedgerKind::Rozchod).empty());
}

TEST_F(BankAndDebt, EditedCommissionIsMirroredIntoExpensesWithTheChosenGroup) {
  fill(LedgerKind::Ror2, 2);
  ui.bankAnswers.push_back(BankEntryForm{typed("04-03-2011", "3,5", 3, "prowizja"), true, 31});
  editor.editEntry(LedgerKind::Ror2, 1);
  EXPECT_EQ(ledger(LedgerKind::Ror2).row(1).code, 4);
  ASSERT_EQ(ledger(LedgerKind::Rozchod).count(), 1);
  // Position 3 stores code 4 in the bank row, and the expense copy gets code 33 from the chosen
  // group 31.
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(0).code, 33);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Rozchod).row(0).amount, 3.5);
  // The mirrored row is outside the snapshot: undo reverts the bank row only.
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Ror2).row(1).code, 1);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 1);
}

TEST_F(BankAndDebt, MirrorIntoAFullLedgerIsRefusedButTheBankRowStays) {
  fill(LedgerKind::Rozchod, kLedgerCapacity);
  ui.bankAnswers = {BankEntryForm{typed("04-03-2011", "8", 1), true, 0},
                    BankEntryForm{typed("04-03-2011", "8", 1), false, 0}};
  editor.addEntry(LedgerKind::Ror3);
  EXPECT_EQ(ledger(LedgerKind::Ror3).count(), 1);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), kLedgerCapacity);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Za dużo danych w bazie");
  editor.addEntry(LedgerKind::Ror3);  // box not ticked: no copy, no message
  EXPECT_EQ(ledger(LedgerKind::Ror3).count(), 2);
  EXPECT_EQ(ui.shown().size(), 1u);
}

TEST_F(BankAndDebt, TransferWritesADebitAndADepositWithoutUndo) {
  ui.transferAnswers.push_back(TransferForm{"05-03-2011", "50", 1, common::cp("oszczędności")});
  // The queued answer confirms the warning that the transfer cannot be undone.
  ui.answer({true});
  editor.transferFunds(LedgerKind::Ror2);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Czy wykonać transfer gotówki ? Operacji nie będzie można cofnąć");
  EXPECT_EQ(ui.shown()[0].title, "Tranfer gotówki");
  ASSERT_EQ(ledger(LedgerKind::Ror2).count(), 1);
  ASSERT_EQ(ledger(LedgerKind::Ror3).count(), 1);
  const LedgerEntry& debit = ledger(LedgerKind::Ror2).row(0);
  const LedgerEntry& deposit = ledger(LedgerKind::Ror3).row(0);
  // From Ror2, target position 1 reaches Ror3. The source gets a debit (code 2) and the target a
  // deposit (code 1), with the same date, amount and description.
  EXPECT_EQ(debit.code, 2);
  EXPECT_EQ(deposit.code, 1);
  for (const LedgerEntry* row : {&debit, &deposit}) {
    EXPECT_EQ(row->date, "05-03-2011");
    EXPECT_DOUBLE_EQ(row->amount, 50.0);
    EXPECT_EQ(utf8(row->description), "oszczędności");
  }
  EXPECT_TRUE(ledger(LedgerKind::Ror1).empty());
  // The transfer takes no snapshot, and the display is rebuilt once.
  EXPECT_FALSE(editor.undo().enabled());
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(display.rebuilds, 1);
}

TEST_F(BankAndDebt, TransferCancelledOrNotConfirmedChangesNothing) {
  // "&Anuluj" asks nothing; any other closing (the close box too) asks.
  ui.transferAnswers = {std::nullopt, TransferForm{"bad", "", 0, ""}};
  ui.answer({false});
  editor.transferFunds(LedgerKind::Ror1);
  EXPECT_TRUE(ui.shown().empty());
  editor.transferFunds(LedgerKind::Ror1);
  EXPECT_EQ(ui.shown().size(), 1u);
  EXPECT_TRUE(ledger(LedgerKind::Ror1).empty());
  EXPECT_TRUE(ledger(LedgerKind::Ror2).empty());
  EXPECT_FALSE(session.periodModified);
}

TEST_F(BankAndDebt, TransferIntoAFullLedgerAddsToNeither) {
  struct Case {
    LedgerKind source;
    LedgerKind full;
    int targetPosition;
    const char* message;
  };
  // From Ror1, position 1 reaches Ror3, which is full. From Ror2, position 0 reaches Ror1 while
  // the source Ror2 is full. Either way neither row is written, and the message names the full
  // account.
  const Case cases[] = {
      {LedgerKind::Ror1, LedgerKind::Ror3, 1,
       "Za dużo danych w bazie Rachunek Bankowy 3. Transfer gotówki nie został wykonany"},
      {LedgerKind::Ror2, LedgerKind::Ror2, 0,
       "Za dużo danych w bazie Rachunek Bankowy 2. Transfer gotówki nie został wykonany"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    // Each case starts from empty bank ledgers, so only the full one has rows.
    clearPeriodLedgers(session.period());
    fill(c.full, kLedgerCapacity);
    ui.transferAnswers.push_back(TransferForm{"05-03-2011", "50", c.targetPosition, ""});
    const std::size_t shownBefore = ui.shown().size();
    editor.transferFunds(c.source);
    for (const LedgerKind kind : {LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3}) {
      EXPECT_EQ(ledger(kind).count(), kind == c.full ? kLedgerCapacity : 0);
    }
    ASSERT_EQ(ui.shown().size(), shownBefore + 1);  // the message, no question
    EXPECT_EQ(ui.shown().back().text, c.message);
    EXPECT_EQ(ui.shown().back().title, "Uwaga!");
  }
  EXPECT_FALSE(session.periodModified);
}

TEST_F(BankAndDebt, AccountDescriptionIsReadBackAndShownInTheStrip) {
  BankAccountInfo& info = session.db().bankAccounts[1];
  info.name = "  Konto  ";
  info.openedDate = "01-01-2010";
  ui.accountAnswers = {
      AccountForm{"  -  -    ", std::string(35, 'n'), "12 3456", common::cp("Jan Łoś")},
      AccountForm{"02.02.2011", "Konto", "1", "Jan"}};
  editor.editAccountInfo(1);
  ASSERT_EQ(ui.shownAccounts.size(), 1u);
  // The dialog shows the name without its spaces and the stored opening date.
  EXPECT_EQ(ui.shownAccounts[0].name, "Konto");
  EXPECT_EQ(ui.shownAccounts[0].openedDate, "01-01-2010");
  // An unreadable date clears the stored date, and the 35-character name is cut to 30.
  EXPECT_TRUE(info.openedDate.empty());
  EXPECT_EQ(info.name, std::string(30, 'n'));
  AccountStrip strip = accountStrip(info);
  EXPECT_EQ(strip.number, "12 3456");
  EXPECT_EQ(utf8(strip.holder), "Jan Łoś");
  // With no opening date the strip's date line is empty.
  EXPECT_EQ(strip.dateLine, "");
  EXPECT_EQ(display.accounts, std::vector{1});
  EXPECT_TRUE(session.periodModified);

  editor.editAccountInfo(1);
  // The dotted date typed in the second answer is stored and shown with dashes.
  EXPECT_EQ(accountStrip(info).dateLine, "Data otwarcia: 02-02-2011");
  // The caption counts accounts from 1, so account index 1 is "2".
  EXPECT_EQ(accountDialogCaption(1), "Informacje o Rachunku Bankowym 2");
}

}  // namespace
}  // namespace ledger_testing
