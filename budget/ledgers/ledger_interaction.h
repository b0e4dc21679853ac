#pragma once
// What the ledger flows ask of the user and tell the grids. The Qt layer
// shows the real dialogs and grids; tests script the answers and record the
// notices.

#include <functional>
#include <optional>
#include <string>

#include "budget/ledgers/entry_forms.h"
#include "common/messages.h"

namespace budget {

// Decides whether the debt add dialog may close on "&OK"; when it may not,
// it has already told the user why and the dialog stays open.
using DebtFormCheck = std::function<bool(const DebtEntryForm&)>;

class LedgerInteraction : public common::MessageDialogs {
 public:
  // Each entry dialog is filled from the value and returns the texts the
  // user confirmed, or nothing when cancelled.
  virtual std::optional<EntryForm> editExpense(const EntryExchange& value) = 0;  // Tedycjarozchod
  virtual std::optional<EntryForm> editIncome(const EntryExchange& value) = 0;   // Tedycjaprzychod
  virtual std::optional<EntryForm> editPlanned(
      const EntryExchange& value) = 0;                                        // Tedycjaplanowanie
  virtual std::optional<EntryForm> editDebt(const EntryExchange& value) = 0;  // Tedycjadlugi
  // Tedycjakonto, with its mirror controls reset on every showing.
  virtual std::optional<BankEntryForm> editBankOperation(const EntryExchange& value) = 0;

  // Tedycjadlugidopisz: "&OK" closes it only when canClose agrees.
  virtual std::optional<DebtEntryForm> addDebt(const DebtEntryForm& initial,
                                               const DebtFormCheck& canClose) = 0;

  // TRORedit for bank account 0..2.
  virtual std::optional<AccountForm> editAccount(int account, const AccountForm& initial) = 0;

  // Ttransfer from the source bank ledger: nothing for "&Anuluj" or Esc; the
  // texts for "&OK", Enter and the window's close box alike.
  virtual std::optional<TransferForm> transfer(LedgerKind source, const TransferForm& initial) = 0;

  // The text the date field of kind's entry dialog holds now: it keeps the
  // date of its last showing, the blank mask before the first.
  virtual std::string dialogDateText(LedgerKind kind) = 0;
};

// Notices from the flows to whatever shows the ledgers.
class LedgerDisplay {
 public:
  virtual ~LedgerDisplay() = default;
  // One row was appended to kind's ledger; show it selected and in view.
  virtual void rowAppended(LedgerKind kind) = 0;
  // Row index (0-based) of kind's ledger was rewritten in place.
  virtual void rowChanged(LedgerKind kind, int row) = 0;
  // Rows were removed or exchanged: rebuild every grid from its ledger.
  virtual void ledgersRebuilt() = 0;
  // The description of bank account 0..2 changed.
  virtual void accountInfoChanged(int account) = 0;
  // Undo exchanged kind's ledger: its tab becomes the active one.
  virtual void showLedger(LedgerKind kind) = 0;
  // The undo command's state or caption may have changed.
  virtual void undoSnapshotChanged() = 0;
};

}  // namespace budget
