#pragma once
// Scripted entry dialogs and a recording display for the ledger flows. Each
// dialog answers from a queue prepared by the test (nothing = "&Anuluj") and
// remembers the value it was filled from; its date field keeps the date of
// its last showing, as the real dialogs do.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "budget/ledgers/ledger_interaction.h"
#include "common/date_text.h"
#include "tests/support/scripted_messages.h"

namespace ledger_testing {

using namespace budget;

struct ShownEntry {
  LedgerKind kind;
  EntryExchange value;
};

class ScriptedLedgerInteraction : public LedgerInteraction {
  // The queues and records are plain members so tests script them directly.
 public:
  testing_support::ScriptedMessages messages;
  std::deque<std::optional<EntryForm>> entryAnswers;
  std::deque<std::optional<BankEntryForm>> bankAnswers;
  std::deque<std::optional<DebtEntryForm>> debtAnswers;  // tried in turn until one passes
  std::deque<std::optional<AccountForm>> accountAnswers;
  std::deque<std::optional<TransferForm>> transferAnswers;

  std::vector<ShownEntry> shownEntries;
  std::vector<DebtEntryForm> shownDebtForms;
  std::vector<AccountForm> shownAccounts;
  std::vector<LedgerKind> shownTransfers;
  int debtDialogRejections = 0;

  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  void answer(std::initializer_list<bool> answers) { messages.answer(answers); }
  const std::vector<testing_support::ShownMessage>& shown() const { return messages.shown(); }

  std::optional<EntryForm> editExpense(const EntryExchange& value) override {
    return answerEntry(LedgerKind::Rozchod, value);
  }
  std::optional<EntryForm> editIncome(const EntryExchange& value) override {
    return answerEntry(LedgerKind::Przychod, value);
  }
  std::optional<EntryForm> editPlanned(const EntryExchange& value) override {
    return answerEntry(LedgerKind::Planowanie, value);
  }
  std::optional<EntryForm> editDebt(const EntryExchange& value) override {
    return answerEntry(LedgerKind::Dlugi, value);
  }
  std::optional<BankEntryForm> editBankOperation(const EntryExchange& value) override;
  std::optional<DebtEntryForm> addDebt(const DebtEntryForm& initial,
                                       const DebtFormCheck& canClose) override;
  std::optional<AccountForm> editAccount(int account, const AccountForm& initial) override;
  std::optional<TransferForm> transfer(LedgerKind source, const TransferForm& initial) override;
  std::string dialogDateText(LedgerKind kind) override;

 private:
  std::optional<EntryForm> answerEntry(LedgerKind kind, const EntryExchange& value);
  // The bank dialog is one for the three accounts, as in the program.
  static LedgerKind dialogOf(LedgerKind kind);
  std::map<LedgerKind, std::string> dateFields_;
};

// Records what the flows told the grids.
class RecordingDisplay : public LedgerDisplay {
 public:
  std::vector<LedgerKind> appended;
  std::vector<std::pair<LedgerKind, int>> changed;
  int rebuilds = 0;
  std::vector<int> accounts;
  std::vector<LedgerKind> shownLedgers;
  int undoNotices = 0;

  void rowAppended(LedgerKind kind) override { appended.push_back(kind); }
  void rowChanged(LedgerKind kind, int row) override { changed.emplace_back(kind, row); }
  void ledgersRebuilt() override { ++rebuilds; }
  void accountInfoChanged(int account) override { accounts.push_back(account); }
  void showLedger(LedgerKind kind) override { shownLedgers.push_back(kind); }
  void undoSnapshotChanged() override { ++undoNotices; }
};

// A confirmed entry form; the texts are UTF-8 in the tests and converted here.
EntryForm typed(const std::string& date, const std::string& amount, int position = 0,
                const std::string& description = "");

}  // namespace ledger_testing
