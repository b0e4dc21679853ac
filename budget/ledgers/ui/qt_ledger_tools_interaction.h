/*
 * Declares the tool dialogs' side of LedgerToolsInteraction: sorting, series entry, fixed incomes
 * and expenses, and moving planned items to expenses. Each dialog pointer starts null and is built
 * on first use from the session's word lists and the shared message dialogs.
 */
#pragma once
// The ledger tools' dialogs on screen, each created at its first use and reused.

#include "budget/data/session.h"
#include "budget/ledgers/ledger_tools_interaction.h"
#include "common/formats.h"

class QWidget;

namespace budget::ui {

class Tdopiszspecjalnie;
class Tdopiszspecjalnie2;
class Tdorozchodow;
class Tfstalyp;
class Tfstalyr;
class Tsort;
class Tsort2;

class QtLedgerToolsInteraction : public LedgerToolsInteraction {
 public:
  QtLedgerToolsInteraction(const Session& session, const common::Formats& formats,
                           common::MessageDialogs& messages, QWidget* parent);

  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

  std::optional<SortChoice> chooseSort(LedgerKind kind) override;
  void addSeries(LedgerKind kind, const SeriesRun& run) override;
  FixedIncomesForm editFixedIncomes(const FixedIncomesForm& initial) override;
  FixedExpensesForm editFixedExpenses(const FixedExpensesForm& initial) override;
  std::optional<PlannedToExpenseChoice> confirmPlannedToExpense() override;

 private:
  const Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  QWidget* parent_;
  // Built at their first use.
  Tsort* sort_ = nullptr;
  // Tsort2 is used only for the income ledger, which has no group key.
  Tsort2* sort2_ = nullptr;
  Tdopiszspecjalnie* series_ = nullptr;
  Tdopiszspecjalnie2* series2_ = nullptr;
  // Tfstalyp and Tfstalyr hand back their forms whatever button closed them, so these calls never
  // return an empty result.
  Tfstalyp* fixedIncomes_ = nullptr;
  Tfstalyr* fixedExpenses_ = nullptr;
  Tdorozchodow* toExpenses_ = nullptr;
};

}  // namespace budget::ui
