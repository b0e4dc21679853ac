/*
 * Shows the ledger tools' dialogs and hands their answers back to the caller. Each dialog is built
 * on first use by createOnce and then reused. The income ledger gets its own sort and series
 * dialogs, and every other kind shares one of each. Messages and questions go to the shared
 * message dialogs.
 */
#include "budget/ledgers/ui/qt_ledger_tools_interaction.h"

#include <QWidget>

#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ui/dopissp.h"
#include "budget/ledgers/ui/dorozchodow.h"
#include "budget/ledgers/ui/entry_dialog.h"
#include "budget/ledgers/ui/sortuj.h"
#include "budget/ledgers/ui/stale.h"
#include "common/ui/create_once.h"

namespace budget::ui {

using common::ui::createOnce;

QtLedgerToolsInteraction::QtLedgerToolsInteraction(const Session& session,
                                                   const common::Formats& formats,
                                                   common::MessageDialogs& messages,
                                                   QWidget* parent)
    : session_(session), formats_(formats), messages_(messages), parent_(parent) {}

void QtLedgerToolsInteraction::showInfo(std::string_view text, std::string_view title) {
  messages_.showInfo(text, title);
}

bool QtLedgerToolsInteraction::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

// Tsort2 is a Tsort built without the Grupy key, so the income ledger cannot be sorted by code.
std::optional<SortChoice> QtLedgerToolsInteraction::chooseSort(LedgerKind kind) {
  return kind == LedgerKind::Przychod ? createOnce(sort2_, parent_).choose()
                                      : createOnce(sort_, parent_).choose();
}

void QtLedgerToolsInteraction::addSeries(LedgerKind kind, const SeriesRun& run) {
  const QStringList dictionary = toQtList(session_.dictionary);
  if (kind == LedgerKind::Przychod) {
    // The income series dialog gets an empty code list. The dictionary list is built once above
    // and serves both branches.
    createOnce(series2_, formats_, messages_, parent_).run({}, dictionary, run);
  } else {
    createOnce(series_, formats_, messages_, parent_)
        .run(toQtList(codeListNames(kind, session_.db().groupNames)), dictionary, run);
  }
}

FixedIncomesForm QtLedgerToolsInteraction::editFixedIncomes(const FixedIncomesForm& initial) {
  return createOnce(fixedIncomes_, messages_, parent_).edit(initial, toQtList(session_.dictionary));
}

// Expense lines pick only from the user group names, and the chosen position comes back as the
// line's group index.
FixedExpensesForm QtLedgerToolsInteraction::editFixedExpenses(const FixedExpensesForm& initial) {
  return createOnce(fixedExpenses_, messages_, parent_)
      .edit(initial, toQtList(userGroupNames(session_.db().groupNames)),
            toQtList(session_.dictionary));
}

std::optional<PlannedToExpenseChoice> QtLedgerToolsInteraction::confirmPlannedToExpense() {
  return createOnce(toExpenses_, parent_).ask();
}

}  // namespace budget::ui
