#include "budget/ledgers/ui/qt_ledger_tools_interaction.h"

#include <QWidget>

#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ui/dopissp.h"
#include "budget/ledgers/ui/dorozchodow.h"
#include "budget/ledgers/ui/entry_dialog.h"
#include "budget/ledgers/ui/sortuj.h"
#include "budget/ledgers/ui/stale.h"

namespace budget::ui {

QtLedgerToolsInteraction::QtLedgerToolsInteraction(const Session& session,
                                                   const common::Formats& formats,
                                                   common::MessageDialogs& messages,
                                                   QWidget* parent)
    : session_(session),
      messages_(messages),
      sort_(new Tsort(parent)),
      sort2_(new Tsort2(parent)),
      series_(new Tdopiszspecjalnie(formats, messages, parent)),
      series2_(new Tdopiszspecjalnie2(formats, messages, parent)),
      fixedIncomes_(new Tfstalyp(messages, parent)),
      fixedExpenses_(new Tfstalyr(messages, parent)),
      toExpenses_(new Tdorozchodow(parent)) {}

void QtLedgerToolsInteraction::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool QtLedgerToolsInteraction::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

std::optional<SortChoice> QtLedgerToolsInteraction::chooseSort(LedgerKind kind) {
  return kind == LedgerKind::Przychod ? sort2_->choose() : sort_->choose();
}

void QtLedgerToolsInteraction::addSeries(LedgerKind kind, const SeriesRun& run) {
  const QStringList dictionary = toQtList(session_.dictionary);
  if (kind == LedgerKind::Przychod) {
    series2_->run({}, dictionary, run);
  } else {
    series_->run(toQtList(codeListNames(kind, session_.db().groupNames)), dictionary, run);
  }
}

FixedIncomesForm QtLedgerToolsInteraction::editFixedIncomes(const FixedIncomesForm& initial) {
  return fixedIncomes_->edit(initial, toQtList(session_.dictionary));
}

FixedExpensesForm QtLedgerToolsInteraction::editFixedExpenses(const FixedExpensesForm& initial) {
  return fixedExpenses_->edit(initial, toQtList(userGroupNames(session_.db().groupNames)),
                              toQtList(session_.dictionary));
}

std::optional<PlannedToExpenseChoice> QtLedgerToolsInteraction::confirmPlannedToExpense() {
  return toExpenses_->ask();
}

}  // namespace budget::ui
