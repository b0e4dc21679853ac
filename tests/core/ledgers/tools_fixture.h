/*
 * Adds to the ledger fixture a scripted LedgerToolsInteraction and a LedgerTools built over the
 * fixture's session, formats, editor and display. The sort dialog answers from a queue. The series
 * dialog replays seriesPresses through the tool's run callback. The fixed incomes and fixed
 * expenses dialogs return a set form, or else their initial form. The planned-to-expense dialog
 * returns plannedAnswer. Each dialog records what it was shown or that it opened, so tests can
 * check which dialogs the tools raised.
 */
#pragma once
// The ledger fixture with the tools' dialogs scripted.

#include <deque>
#include <optional>
#include <vector>

#include "budget/ledgers/ledger_tools.h"
#include "tests/core/ledgers/ledger_fixture.h"

namespace ledger_testing {

class ScriptedToolsInteraction : public LedgerToolsInteraction {
 public:
  testing_support::ScriptedMessages messages;
  std::deque<std::optional<SortChoice>> sortAnswers;
  // Each series dialog presses "&OK" with these forms in turn, then closes
  // (as "Anuluj" when the last press kept it open).
  std::vector<SeriesForm> seriesPresses;
  std::vector<bool> seriesResults;
  std::optional<FixedIncomesForm> incomesAnswer;
  std::optional<FixedExpensesForm> expensesAnswer;
  std::optional<PlannedToExpenseChoice> plannedAnswer;
  std::vector<LedgerKind> sortDialogs;
  std::vector<FixedIncomesForm> shownIncomes;
  std::vector<FixedExpensesForm> shownExpenses;
  int plannedDialogs = 0;

  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  const std::vector<testing_support::ShownMessage>& shown() const { return messages.shown(); }

  // Unlike the ledger entry dialogs, an empty queue here is a plain cancel and does not fail the
  // test.
  std::optional<SortChoice> chooseSort(LedgerKind kind) override {
    sortDialogs.push_back(kind);
    if (sortAnswers.empty()) return std::nullopt;
    auto answer = sortAnswers.front();
    sortAnswers.pop_front();
    return answer;
  }
  // The loop stops at the first press whose run returns true, which stands for the dialog closing.
  // seriesResults holds one result per press tried, so presses {bad, good} give {false, true}.
  // When no press succeeds, every press is tried and the dialog ends as cancelled.
  void addSeries(LedgerKind, const SeriesRun& run) override {
    for (const SeriesForm& form : seriesPresses) {
      seriesResults.push_back(run(form));
      if (seriesResults.back()) return;
    }
  }
  FixedIncomesForm editFixedIncomes(const FixedIncomesForm& initial) override {
    shownIncomes.push_back(initial);
    // With no incomesAnswer set, the form comes back exactly as it was shown, as if it were closed
    // without edits. The expenses dialog below does the same.
    return incomesAnswer.value_or(initial);
  }
  FixedExpensesForm editFixedExpenses(const FixedExpensesForm& initial) override {
    shownExpenses.push_back(initial);
    return expensesAnswer.value_or(initial);
  }
  std::optional<PlannedToExpenseChoice> confirmPlannedToExpense() override {
    ++plannedDialogs;
    return plannedAnswer;
  }
};

class ToolsFixture : public LedgerFixture {
 protected:
  // A series form in UTF-8 texts.
  static SeriesForm series(SeriesPattern pattern, const char* from, const char* to,
                           const char* amount = "10", int position = 0, int count = 1) {
    SeriesForm form;
    form.amount = amount;
    form.position = position;
    form.description = "seria";
    form.from = from;
    form.to = to;
    form.pattern = pattern;
    // count sets both everyDays and times, so the default of 1 applies to each of them.
    form.everyDays = count;
    form.times = count;
    return form;
  }

  // Collects each row's date text from the given ledger, in row order, for comparing with expected
  // date lists.
  std::vector<std::string> dates(LedgerKind kind) {
    std::vector<std::string> result;
    for (const LedgerEntry& row : ledger(kind)) result.push_back(row.date.str());
    return result;
  }

  ScriptedToolsInteraction dialogs;
  // Members are initialised in declaration order. tools is declared after dialogs so that the
  // dialogs it refers to already exist when it is built.
  LedgerTools tools{session, fixed.formats, editor, dialogs, display};
};

}  // namespace ledger_testing
