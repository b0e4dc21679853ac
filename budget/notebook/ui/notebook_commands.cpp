/*
 * Creates the notebook's windows on first request, connects their signals back here, and answers
 * the reminder check by routing each question to a window, the message dialogs or the ledger tabs.
 * Each accessor builds its window once with dialogParent_ as parent and keeps the pointer, so
 * signals are connected only once and later calls reuse the same window. The editing commands mark
 * the period modified before opening their windows. check_ is given *this as its interaction, so
 * the reminders it runs come back through the private overrides here.
 */
#include "budget/notebook/ui/notebook_commands.h"

#include "budget/ledgers/ui/ledger_page.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "budget/notebook/shopping_list.h"
#include "budget/notebook/ui/checkp.h"
#include "budget/notebook/ui/listazakupow.h"
#include "budget/notebook/ui/notatnik.h"
#include "budget/notebook/ui/showlistazakupow.h"
#include "budget/notebook/ui/shownotatka.h"
#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/report_commands.h"
#include "common/messages.h"
#include "common/ui/create_once.h"

namespace budget::ui {

// check_ is declared after every member it needs, so it is constructed last, with the references
// already bound.
NotebookCommands::NotebookCommands(Session& session, const common::Formats& formats,
                                   common::MessageDialogs& messages, LedgerTabs& ledgers,
                                   ReportCommands& reports, QWidget* dialogParent)
    : QObject(dialogParent),
      session_(session),
      messages_(messages),
      ledgers_(ledgers),
      reports_(reports),
      formats_(formats),
      dialogParent_(dialogParent),
      check_(session, formats, *this) {}

Tnotatnik& NotebookCommands::notesWindow() {
  if (!notes_) {
    notes_ = new Tnotatnik(session_.notes, formats_, messages_, dialogParent_);
    connect(notes_, &Tnotatnik::printRequested, this, &NotebookCommands::openPresetPrintPanel);
    connect(notes_, &Tnotatnik::helpRequested, this, &NotebookCommands::helpRequested);
  }
  return *notes_;
}

Tshownotatka& NotebookCommands::dueNoteWindow() {
  if (!dueNote_) {
    dueNote_ = new Tshownotatka(formats_, dialogParent_);
    connect(dueNote_, &Tshownotatka::helpRequested, this, &NotebookCommands::helpRequested);
  }
  return *dueNote_;
}

Tterminplan& NotebookCommands::reminderWindow() {
  // createOnce builds this window at first use; no signals are connected to it here.
  return common::ui::createOnce(reminder_, dialogParent_);
}

Tlistazakupow& NotebookCommands::shoppingEditor() {
  if (!editor_) {
    editor_ = new Tlistazakupow(session_.shoppingList, messages_, dialogParent_);
    connect(editor_, &Tlistazakupow::printRequested, this, &NotebookCommands::openPresetPrintPanel);
    connect(editor_, &Tlistazakupow::addRequested, this, &NotebookCommands::addItemToLedger);
    connect(editor_, &Tlistazakupow::helpRequested, this, &NotebookCommands::helpRequested);
  }
  return *editor_;
}

Tshowlistazakupow& NotebookCommands::shoppingViewer() {
  return common::ui::createOnce(viewer_, dialogParent_);
}

void NotebookCommands::editNotes() {
  // The notes are saved with the period, so the next save must write them.
  session_.periodModified = true;
  notesWindow().run();
}

void NotebookCommands::editShoppingList() {
  session_.periodModified = true;
  // An open viewer is closed first because it holds a copy taken when it was shown, and that copy
  // would go stale while the list is edited.
  if (viewer_) viewer_->close();
  shoppingEditor().run();
}

// The viewer is refilled from the current list on each call.
void NotebookCommands::showShoppingList() { shoppingViewer().showList(session_.shoppingList); }

void NotebookCommands::addPlannedToShoppingList() {
  // The rows selected on the Planowanie page go to the list, with messages_ passed along for its
  // questions and notices.
  budget::addPlannedToShoppingList(session_, ledgers_.page(LedgerKind::Planowanie)->selectedRows(),
                                   messages_);
}

// The notebook windows print the shopping list or the notes: every item but
// the bank accounts is unticked first, and the user ticks what to print.
void NotebookCommands::openPresetPrintPanel() {
  reports_.printPanel().untickAllButAccounts();
  reports_.openPrintPanel();
}

void NotebookCommands::addItemToLedger(int row, LedgerKind kind) {
  ShoppingListEditor& list = shoppingEditor().list();
  // Rozchod makes an expense; any other kind becomes a planned expense.
  if (kind == LedgerKind::Rozchod) {
    list.addAsExpense(row, ledgers_.editor());
  } else {
    list.addAsPlanned(row, ledgers_.editor());
  }
  // Turning an item into a ledger row can change the cells outside the grid, so the editor is
  // shown again afterwards.
  shoppingEditor().reload();
}

void NotebookCommands::showInfo(std::string_view text, std::string_view title) {
  // The ReminderInteraction overrides from here on only forward each request to the object that
  // can answer it.
  messages_.showInfo(text, title);
}

bool NotebookCommands::askYesNo(std::string_view text, std::string_view title) {
  return messages_.askYesNo(text, title);
}

bool NotebookCommands::showDueNote(int number, const Note& note, ReminderPlace place) {
  return dueNoteWindow().showNote(number, note, place);
}

ReminderChoice NotebookCommands::askAboutPlanned(const ReminderRow& row, ReminderPlace place) {
  return reminderWindow().ask(row, place);
}

std::optional<PlannedToExpenseChoice> NotebookCommands::confirmTransfer() {
  // The tools interaction of the ledger tabs asks how a planned expense becomes an expense; an
  // empty result means no choice was made.
  return ledgers_.toolsInteraction().confirmPlannedToExpense();
}

std::optional<EntryForm> NotebookCommands::editPlanned(const EntryExchange& value) {
  return ledgers_.interaction().editPlanned(value);
}

// All ledger tabs are refreshed after the check has changed ledger data.
void NotebookCommands::ledgersChanged() { ledgers_.refreshAll(); }

}  // namespace budget::ui
