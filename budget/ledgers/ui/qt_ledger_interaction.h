#pragma once
// The ledger flows' dialogs on screen: every entry dialog is created at its
// first use and reused; messages and questions go to the program's message dialogs.

#include "budget/data/session.h"
#include "budget/ledgers/ledger_interaction.h"
#include "common/formats.h"

class QWidget;

namespace budget::ui {

class EntryDialog;
class Tedycjadlugi;
class Tedycjadlugidopisz;
class Tedycjakonto;
class Tedycjaplanowanie;
class Tedycjaprzychod;
class Tedycjarozchod;
class TRORedit;
class Ttransfer;

class QtLedgerInteraction : public LedgerInteraction {
 public:
  QtLedgerInteraction(const Session& session, const common::Formats& formats,
                      common::MessageDialogs& messages, QWidget* parent);
  // The dialogs go with it: made without a parent window, nobody else
  // would delete them.
  ~QtLedgerInteraction() override;

  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

  std::optional<EntryForm> editExpense(const EntryExchange& value) override;
  std::optional<EntryForm> editIncome(const EntryExchange& value) override;
  std::optional<EntryForm> editPlanned(const EntryExchange& value) override;
  std::optional<EntryForm> editDebt(const EntryExchange& value) override;
  std::optional<BankEntryForm> editBankOperation(const EntryExchange& value) override;
  std::optional<DebtEntryForm> addDebt(const DebtEntryForm& initial,
                                       const DebtFormCheck& canClose) override;
  std::optional<AccountForm> editAccount(int account, const AccountForm& initial) override;
  std::optional<TransferForm> transfer(LedgerKind source, const TransferForm& initial) override;
  std::string dialogDateText(LedgerKind kind) override;

 private:
  std::optional<EntryForm> showEntry(EntryDialog* dialog, LedgerKind kind,
                                     const EntryExchange& value);

  const Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  QWidget* parent_;
  // Built at their first use.
  Tedycjarozchod* expense_ = nullptr;
  Tedycjaprzychod* income_ = nullptr;
  Tedycjaplanowanie* planned_ = nullptr;
  Tedycjadlugi* debt_ = nullptr;
  Tedycjadlugidopisz* debtAdd_ = nullptr;
  Tedycjakonto* bank_ = nullptr;
  TRORedit* account_ = nullptr;
  Ttransfer* transfer_ = nullptr;
};

}  // namespace budget::ui
