#pragma once
// The ledger tools' dialogs on screen, each created once and reused.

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
  common::MessageDialogs& messages_;
  Tsort* sort_;
  Tsort2* sort2_;
  Tdopiszspecjalnie* series_;
  Tdopiszspecjalnie2* series2_;
  Tfstalyp* fixedIncomes_;
  Tfstalyr* fixedExpenses_;
  Tdorozchodow* toExpenses_;
};

}  // namespace budget::ui
