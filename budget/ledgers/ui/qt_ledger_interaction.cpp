/*
 * Puts the ledger flows' dialogs on screen. Each edit call fills a dialog with the code-list names
 * of its ledger and the session dictionary, plus the user group names for bank operations, and
 * returns the form or nothing. The eight dialog pointers start null. createOnce builds each one
 * with the formats and parent window on first use and keeps it for later calls, so a dialog keeps
 * its state between uses. Messages and yes/no questions pass straight to the shared message
 * dialogs.
 */
#include "budget/ledgers/ui/qt_ledger_interaction.h"

#include <QWidget>

#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/ledger_texts.h"
#include "budget/ledgers/ui/bank_dialogs.h"
#include "budget/ledgers/ui/edycjadludopisz.h"
#include "budget/ledgers/ui/entry_dialog.h"
#include "common/ui/create_once.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::createOnce;

QtLedgerInteraction::QtLedgerInteraction(const Session& session, const common::Formats& formats,
                                         common::MessageDialogs& messages, QWidget* parent)
    : session_(session), formats_(formats), messages_(messages), parent_(parent) {}

// Dialogs that were never used are still null, and deleting a null pointer does nothing.
QtLedgerInteraction::~QtLedgerInteraction() {
  delete expense_;
  delete income_;
  delete planned_;
  delete debt_;
  delete debtAdd_;
  delete bank_;
  delete account_;
  delete transfer_;
}

void QtLedgerInteraction::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool QtLedgerInteraction::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

// This is the shared path of the four plain entry dialogs. The kind picks which code-list names
// fill the dialog, so each edit method must pass the kind that matches its own dialog.
std::optional<EntryForm> QtLedgerInteraction::showEntry(EntryDialog* dialog, LedgerKind kind,
                                                        const EntryExchange& value) {
  return dialog->edit(value, toQtList(codeListNames(kind, session_.db().groupNames)),
                      toQtList(session_.dictionary));
}

std::optional<EntryForm> QtLedgerInteraction::editExpense(const EntryExchange& value) {
  return showEntry(&createOnce(expense_, formats_, parent_), LedgerKind::Rozchod, value);
}

std::optional<EntryForm> QtLedgerInteraction::editIncome(const EntryExchange& value) {
  return showEntry(&createOnce(income_, formats_, parent_), LedgerKind::Przychod, value);
}

std::optional<EntryForm> QtLedgerInteraction::editPlanned(const EntryExchange& value) {
  return showEntry(&createOnce(planned_, formats_, parent_), LedgerKind::Planowanie, value);
}

std::optional<EntryForm> QtLedgerInteraction::editDebt(const EntryExchange& value) {
  return showEntry(&createOnce(debt_, formats_, parent_), LedgerKind::Dlugi, value);
}

// The bank dialog takes the code names of LedgerKind::Ror1 and, as a separate list, the user group
// names.
std::optional<BankEntryForm> QtLedgerInteraction::editBankOperation(const EntryExchange& value) {
  const GroupNames& names = session_.db().groupNames;
  return createOnce(bank_, formats_, parent_)
      .editOperation(value, toQtList(codeListNames(LedgerKind::Ror1, names)),
                     toQtList(session_.dictionary), toQtList(userGroupNames(names)));
}

// Adding a debt uses its own dialog, not the one editDebt uses; canClose is handed to it
// unchanged.
std::optional<DebtEntryForm> QtLedgerInteraction::addDebt(const DebtEntryForm& initial,
                                                          const DebtFormCheck& canClose) {
  return createOnce(debtAdd_, formats_, parent_)
      .add(initial, toQtList(codeListNames(LedgerKind::Dlugi, session_.db().groupNames)),
           toQtList(session_.dictionary), canClose);
}

std::optional<AccountForm> QtLedgerInteraction::editAccount(int account,
                                                            const AccountForm& initial) {
  return createOnce(account_, formats_, parent_)
      .edit(common::ui::toQt(accountDialogCaption(account)), initial);
}

std::optional<TransferForm> QtLedgerInteraction::transfer(LedgerKind source,
                                                          const TransferForm& initial) {
  // The captions follow the order that transferTargets gives, so the dialog's list positions
  // follow that order too.
  QStringList targets;
  for (const LedgerKind target : transferTargets(source))
    targets << common::ui::toQt(ledgerTabName(target));
  return createOnce(transfer_, formats_, parent_)
      .ask(initial, targets, toQtList(session_.dictionary));
}

// Asking for a date text builds the matching dialog if it was never shown. Debts read the adding
// dialog, not the editing one, and every kind without a case falls to the bank operation dialog.
std::string QtLedgerInteraction::dialogDateText(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Rozchod:
      return createOnce(expense_, formats_, parent_).dateText();
    case LedgerKind::Przychod:
      return createOnce(income_, formats_, parent_).dateText();
    case LedgerKind::Dlugi:
      return createOnce(debtAdd_, formats_, parent_).dateText();
    case LedgerKind::Planowanie:
      return createOnce(planned_, formats_, parent_).dateText();
    default:
      return createOnce(bank_, formats_, parent_).dateText();
  }
}

}  // namespace budget::ui
