#pragma once
// The household notebook on screen: the notes window and the due-note
// window, the shopping-list editor and viewer, and the reminder of due
// planned expenses. This object owns those windows (each created at its first
// use, kept for the run); the main window creates it, connects its menu entries, toolbar
// buttons and the "Do listy zakup." button here, and hands its reminders to
// the database lifecycle.

#include <QObject>

#include "budget/data/session.h"
#include "budget/notebook/due_reminders.h"
#include "common/formats.h"

class QWidget;

namespace common {
class MessageDialogs;
}

namespace budget::ui {

class LedgerTabs;
class ReportCommands;
class Tlistazakupow;
class Tnotatnik;
class Tshowlistazakupow;
class Tshownotatka;
class Tterminplan;

class NotebookCommands : public QObject, private ReminderInteraction {
  Q_OBJECT

 public:
  NotebookCommands(Session& session, const common::Formats& formats,
                   common::MessageDialogs& messages, LedgerTabs& ledgers, ReportCommands& reports,
                   QWidget* dialogParent);

  // The due notes and planned expenses the lifecycle shows.
  DueReminders& dueReminders() { return check_; }

  Tnotatnik& notesWindow();
  Tshownotatka& dueNoteWindow();
  Tterminplan& reminderWindow();
  Tlistazakupow& shoppingEditor();
  Tshowlistazakupow& shoppingViewer();

 public slots:
  // "Edytuj notatki" (Shift+Ctrl+F3, toolbar "Notatnik").
  void editNotes();
  // "Edytuj listę zakupów" (Shift+Ctrl+F2, toolbar "Lista zakupów").
  void editShoppingList();
  // "Pokaż listę zakupów" (Shift+Ctrl+F1).
  void showShoppingList();
  // "Do listy zakup." on the Planowanie tab.
  void addPlannedToShoppingList();

 signals:
  void helpRequested();

 private:
  void openPresetPrintPanel();
  void addItemToLedger(int row, LedgerKind kind);

  // ReminderInteraction
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;
  bool showDueNote(int number, const Note& note, ReminderPlace place) override;
  ReminderChoice askAboutPlanned(const ReminderRow& row, ReminderPlace place) override;
  std::optional<PlannedToExpenseChoice> confirmTransfer() override;
  std::optional<EntryForm> editPlanned(const EntryExchange& value) override;
  void ledgersChanged() override;

  Session& session_;
  common::MessageDialogs& messages_;
  LedgerTabs& ledgers_;
  ReportCommands& reports_;
  const common::Formats& formats_;
  QWidget* dialogParent_;
  DueItemsCheck check_;
  Tnotatnik* notes_ = nullptr;
  Tshownotatka* dueNote_ = nullptr;
  Tterminplan* reminder_ = nullptr;
  Tlistazakupow* editor_ = nullptr;
  Tshowlistazakupow* viewer_ = nullptr;
};

}  // namespace budget::ui
