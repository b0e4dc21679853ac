/*
 * Runs the ledger tools: fixed items, planned to expense and text search. Pages are reached
 * through pageOf_, which may return null for a page not yet built. The find dialog is made on
 * first use and sends its find-next requests to findNext, and F3 goes to repeatSearch. Search
 * works on whichever ledger page is visible and moves that page's selection to the row found.
 */
#include "budget/ledgers/ui/ledger_tool_commands.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTableView>

#include "budget/ledgers/ui/ledger_page.h"
#include "budget/ledgers/ui/znajdz.h"
#include "common/cp1250.h"

namespace budget::ui {

LedgerToolCommands::LedgerToolCommands(Session& session, const common::Formats& formats,
                                       LedgerEditor& editor, LedgerDisplay& display,
                                       LedgerToolsInteraction& interaction, PageOf pageOf,
                                       QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      session_(session),
      formats_(formats),
      interaction_(interaction),
      tools_(session, formats, editor, interaction, display),
      pageOf_(std::move(pageOf)),
      dialogParent_(dialogParent) {
  // The F3 shortcut exists only when there is a dialog parent, and it is created as that parent's
  // child.
  if (dialogParent) {
    auto* again = new QShortcut(QKeySequence(Qt::Key_F3), dialogParent);
    connect(again, &QShortcut::activated, this, &LedgerToolCommands::repeatSearch);
  }
}

LedgerToolCommands::~LedgerToolCommands() {
  // With a parent, the dialog is the parent's child and is destroyed with it.
  if (!dialogParent_) delete find_;  // nothing else owns it
}

Tznajdz* LedgerToolCommands::findDialog() {
  if (!find_) {
    find_ = new Tznajdz(dialogParent_);
    connect(find_, &Tznajdz::findNextRequested, this, &LedgerToolCommands::findNext);
  }
  return find_;
}

void LedgerToolCommands::editFixedItems(LedgerKind kind) {
  // Przychod edits fixed incomes; every other kind edits fixed expenses, and of the other tabs
  // only Rozchod and Planowanie have this button.
  if (kind == LedgerKind::Przychod) {
    tools_.editFixedIncomes();
  } else {
    tools_.editFixedExpenses();
  }
}

void LedgerToolCommands::plannedToExpense() {
  LedgerPage* page = pageOf_(LedgerKind::Planowanie);
  // If the Planowanie page was never built, pageOf_ gives null and nothing happens.
  if (page) tools_.plannedToExpense(page->selectedRows());
}

void LedgerToolCommands::openSearch(LedgerKind kind) {
  // An empty ledger opens no dialog; otherwise the search starts over.
  if (session_.period().ledger(kind).empty()) return;
  search_.startNew();
  findDialog()->showFind();
}

// The ledger tab the main window shows: the one page of the seven that is
// visible (the notebook hides the others).
std::optional<LedgerKind> LedgerToolCommands::shownLedger() const {
  for (const LedgerKind kind : kAllLedgers) {
    if (LedgerPage* page = pageOf_(kind); page && page->isVisible()) return kind;
  }
  return std::nullopt;
}

void LedgerToolCommands::findNext() {
  const auto kind = shownLedger();
  // Does nothing unless a database is open, a ledger page is visible and the dialog holds search
  // text.
  if (!session_.databaseOpen || !kind || !findDialog()->hasText()) return;
  LedgerPage* page = pageOf_(*kind);
  const auto found = search_.findNext(session_.period().ledger(*kind), session_.db().groupNames,
                                      *kind, formats_.decimalSeparator(), findDialog()->request(),
                                      page->selectedRows().top);
  // When nothing is found, a message is shown and the selection is left as it was.
  if (!found) {
    interaction_.showInfo(common::cp("Nie znaleziono szukanego tekstu"),
                          common::cp("Zakończono wyszukiwanie"));
    return;
  }
  // A hit becomes the single selected row. The scroll bar is set first when firstRowForFoundRow
  // gives a row, then scrollTo makes sure the hit is in view.
  page->selectRows({*found, *found});
  QTableView* grid = page->grid();
  if (const auto first = firstRowForFoundRow(*found)) grid->verticalScrollBar()->setValue(*first);
  grid->scrollTo(grid->model()->index(*found, 0), QAbstractItemView::EnsureVisible);
}

// F3: the last search once more, or the find dialog when there was none.
void LedgerToolCommands::repeatSearch() {
  if (findDialog()->hasText()) {
    findNext();
  } else if (const auto kind = shownLedger()) {
    openSearch(*kind);
  }
}

}  // namespace budget::ui
