/*
 * Implements the scripted dialogs declared beside it: each dialog records the value or form it was
 * shown, then takes its answer from the front of its own queue through next. The entry dialogs and
 * the bank dialog also store a date text in dateFields_, keyed through dialogOf so that every bank
 * ledger shares one field. dialogDateText reads that field back the way the real dialogs would
 * refill their date field.
 */
#include "tests/core/ledgers/scripted_ledger_interaction.h"

#include <gtest/gtest.h>

#include "budget/ledgers/entry_forms.h"
#include "common/cp1250.h"

namespace ledger_testing {

namespace {

// An empty queue counts as an unscripted dialog: ADD_FAILURE marks the test as failed but lets it
// run on, and the dialog then acts as cancelled. The answer is copied before pop_front, which
// destroys the front element.
template <typename T>
std::optional<T> next(std::deque<std::optional<T>>& answers, const char* dialog) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted dialog " << dialog;
    return std::nullopt;
  }
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

EntryForm typed(const std::string& date, const std::string& amount, int position,
                const std::string& description) {
  return EntryForm{date, amount, position, common::cp(description)};
}

LedgerKind ScriptedLedgerInteraction::dialogOf(LedgerKind kind) {
  return isBankLedger(kind) ? LedgerKind::Ror1 : kind;
}

std::optional<EntryForm> ScriptedLedgerInteraction::answerEntry(LedgerKind kind,
                                                                const EntryExchange& value) {
  shownEntries.push_back({kind, value});
  auto answer = next(entryAnswers, "entry");
  // A confirmed form stores the date that was typed, and a cancelled one keeps the date it was
  // filled from. For example, cancelling a Rozchod form shown with 01-03-2011 leaves that text for
  // the next dialogDateText(Rozchod).
  dateFields_[dialogOf(kind)] = answer ? answer->date : value.date.str();
  return answer;
}

std::optional<BankEntryForm> ScriptedLedgerInteraction::editBankOperation(
    const EntryExchange& value) {
  shownEntries.push_back({LedgerKind::Ror1, value});
  auto answer = next(bankAnswers, "bank");
  dateFields_[LedgerKind::Ror1] = answer ? answer->entry.date : value.date.str();
  return answer;
}

std::optional<DebtEntryForm> ScriptedLedgerInteraction::addDebt(const DebtEntryForm& initial,
                                                                const DebtFormCheck& canClose) {
  shownDebtForms.push_back(initial);
  // The loop runs until an answer passes canClose. With queued answers {bad, good}, canClose
  // rejects bad, debtDialogRejections becomes 1, and good is returned. A nullopt, whether queued
  // or from an empty queue, is returned at once as a cancel and is never checked.
  while (true) {
    auto answer = next(debtAnswers, "debt add");
    if (!answer || canClose(*answer)) return answer;
    ++debtDialogRejections;
  }
}

std::optional<AccountForm> ScriptedLedgerInteraction::editAccount(int, const AccountForm& initial) {
  shownAccounts.push_back(initial);
  return next(accountAnswers, "account");
}

std::optional<TransferForm> ScriptedLedgerInteraction::transfer(LedgerKind source,
                                                                const TransferForm&) {
  shownTransfers.push_back(source);
  return next(transferAnswers, "transfer");
}

std::string ScriptedLedgerInteraction::dialogDateText(LedgerKind kind) {
  const auto field = dateFields_.find(dialogOf(kind));
  // A kind whose dialog was never shown gets the blank date text with '-' separators.
  return field != dateFields_.end() ? field->second : common::blankDateText('-').str();
}

}  // namespace ledger_testing
