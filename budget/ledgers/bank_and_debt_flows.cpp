// The parts of the ledger flows that add more than one row: the debt with
// its return row, the bank row copied into income or expenses, and the
// transfer between two accounts; and the account description.

#include <algorithm>

#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/debt_entry.h"
#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

// Given to the debt dialog as its check: when the return date fails, it shows the warning itself
// and reports false.
bool LedgerEditor::debtFormAcceptable(const DebtEntryForm& form) {
  if (returnDateAcceptable(form)) return true;
  interaction_.showInfo(returnDateMessage(), returnDateCaption());
  return false;
}

void LedgerEditor::addDebt() {
  const DebtEntryForm initial = initialDebtForm(common::todayText(formats_).str());
  const auto form = interaction_.addDebt(
      initial, [this](const DebtEntryForm& shown) { return debtFormAcceptable(shown); });
  if (!form) return;
  const LedgerEntry debt = entryFromForm(LedgerKind::Dlugi, form->debt, formats_);
  storeAppended(LedgerKind::Dlugi, debt);
  // The debt row is stored first; its return row follows only when the box is ticked and the kind
  // allows one.
  if (form->companion && debtHasCompanion(form->debt.position)) appendDebtCompanion(*form, debt);
}

void LedgerEditor::appendDebtCompanion(const DebtEntryForm& form, const LedgerEntry& debt) {
  // Checked again because the debt row just appended may have filled the ledger; the debt then
  // stays without its return row.
  if (ledger(LedgerKind::Dlugi).full()) {
    interaction_.showInfo(common::cp("Za dużo danych w bazie"), fullLedgerCaption());
    return;
  }
  LedgerEntry back;
  // An unreadable return date becomes today; the amount is the debt's own amount.
  back.date = common::normalizeDateOrToday(DateText(form.returnDate), formats_);
  back.amount = debt.amount;
  back.code = companionDebtCode(form.debt.position);
  back.description = Description(form.returnDescription);
  storeAppended(LedgerKind::Dlugi, back);
}

void LedgerEditor::mirrorBankRow(const LedgerEntry& bankRow, const BankEntryForm& form) {
  if (!form.mirror) return;
  // Income rows go to Przychod with code 0, expense rows go to Rozchod with the chosen group; a
  // full target only reports, and the bank row stays stored.
  const bool income = bankOperationIsIncome(bankRow.code);
  const LedgerKind target = income ? LedgerKind::Przychod : LedgerKind::Rozchod;
  if (ledger(target).full()) {
    interaction_.showInfo(common::cp("Za dużo danych w bazie"), fullLedgerCaption());
    return;
  }
  LedgerEntry copy = bankRow;
  // A group position out of range is pulled to the nearest valid one; for example -1 becomes 0.
  const int group = std::clamp(form.mirrorGroupPosition, 0, kUserGroupCount - 1);
  copy.code = income ? 0 : groupCodeFromIndex(group);
  storeAppended(target, copy);
}

void LedgerEditor::transferFunds(LedgerKind source) {
  if (!isBankLedger(source)) return;
  TransferForm initial;
  initial.date = common::todayText(formats_).str();
  const auto form = interaction_.transfer(source, initial);
  if (!form) return;
  // A transfer writes both rows or none: a full ledger on either side stops
  // it before the question, since it could not be carried out anyway.
  const LedgerKind target = transferTargets(source)[form->targetPosition == 1 ? 1 : 0];
  for (const LedgerKind kind : {source, target}) {
    if (ledger(kind).full()) {
      interaction_.showInfo(transferRefusedMessage(kind), fullLedgerCaption());
      return;
    }
  }
  if (!interaction_.askYesNo(
          common::cp("Czy wykonać transfer gotówki ? Operacji nie będzie można cofnąć"),
          common::cp("Tranfer gotówki"))) {
    return;
  }
  // Both rows go in through append and not storeAppended, and one ledgersRebuilt afterwards
  // refreshes both ledgers.
  session_.periodModified = true;
  LedgerEntry row;
  row.date = common::normalizeDateOrToday(DateText(form->date), formats_);
  row.amount = common::parseAmount(form->amount);
  row.description = Description(form->description);
  // The same row is written twice, with the same date, amount and description; only its code
  // differs between source and target.
  row.code = static_cast<std::uint8_t>(BankOperationKind::Obciazenie);
  ledger(source).append(row);
  row.code = static_cast<std::uint8_t>(BankOperationKind::Zasilenie);
  ledger(target).append(row);
  display_.ledgersRebuilt();
}

void LedgerEditor::editAccountInfo(int account) {
  // Account numbers outside the bank accounts are ignored; a cancelled dialog leaves the stored
  // information and the modified flag untouched.
  if (account < 0 || account >= kBankAccountCount) return;
  BankAccountInfo& info = session_.db().bankAccounts[static_cast<std::size_t>(account)];
  const auto form = interaction_.editAccount(account, accountFormFromInfo(info));
  if (!form) return;
  applyAccountForm(info, *form, formats_.dateSeparator());
  session_.periodModified = true;
  display_.accountInfoChanged(account);
}

}  // namespace budget
