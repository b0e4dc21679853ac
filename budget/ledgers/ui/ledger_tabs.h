#pragma once
// The seven ledger tabs as the main window uses them: it adds the pages to
// its notebook, forwards the edit menu's commands and listens to the
// signals. Behind it the ledger flows run against the loaded period.
//
// The main window calls:
//   tabPage(kind)     the tab widget to add at tab index ledgerTabIndex(kind);
//                     the ledger's page is built in it when it is first shown;
//   periodLoaded()    after a database was opened or closed or a period loaded;
//   refreshAll()      after anything else rewrote the ledgers or group names;
//   enterTab(kind)    when a ledger tab becomes the active one;
//   buildPagesWhenIdle() after the window was painted with the database, so
//                     that no first visit of a tab waits for its page;
//   stopBuildingPages() when the database closes;
//   addRow, deleteRows, copy, cut, selectAll, undoToggle for the edit menu.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <map>
#include <memory>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_tools_interaction.h"
#include "budget/ledgers/ui/ledger_page.h"
#include "common/formats.h"
#include "common/ui/page_holder.h"

namespace common {
class MessageDialogs;
}

namespace budget::ui {

class LedgerModel;
class LedgerToolCommands;

class LedgerTabs : public QObject, private LedgerDisplay {
  Q_OBJECT

 public:
  // The entry dialogs will be parented to dialogParent.
  LedgerTabs(Session& session, const common::Formats& formats, common::MessageDialogs& messages,
             QWidget* dialogParent, QObject* parent = nullptr);
  // With other dialogs in place of the real ones (tests).
  LedgerTabs(Session& session, const common::Formats& formats, LedgerInteraction& interaction,
             QObject* parent = nullptr);
  ~LedgerTabs() override;

  // The ledger's page, built now if it was not yet.
  LedgerPage* page(LedgerKind kind);
  QWidget* tabPage(LedgerKind kind);
  LedgerModel* model(LedgerKind kind) const;
  // Sorting, searching, series, fixed items, planned to expense.
  LedgerToolCommands* tools() const { return tools_; }
  // The row operations and the dialogs behind them, for the flows of other
  // windows that add or change rows (the shopping list, the reminders).
  LedgerEditor& editor() { return editor_; }
  LedgerInteraction& interaction() { return interaction_; }
  LedgerToolsInteraction& toolsInteraction() { return *toolsInteraction_; }

  // Rebuilds every grid, count box and account strip from the session.
  void refreshAll();
  // Another period (or database) is in place: forgets the undo and rebuilds.
  void periodLoaded();
  // The tab became active: its grid takes the focus when it is shown.
  void enterTab(LedgerKind kind);
  // Builds the pages not built yet, one per turn of the event loop, and
  // stops when all are; another period or database stops it too.
  void buildPagesWhenIdle();
  void stopBuildingPages();

  void addRow(LedgerKind kind);
  void editRow(LedgerKind kind);
  void deleteRows(LedgerKind kind);
  void copy(LedgerKind kind);
  void cut(LedgerKind kind);
  void selectAll(LedgerKind kind);
  void undoToggle();
  void transfer(LedgerKind source);
  void editAccountInfo(LedgerKind bankKind);

  bool undoEnabled() const;
  QString undoCaption() const;
  // Enables a button on every tab that has it; the buttons of operations
  // built elsewhere start disabled.
  void setButtonEnabled(LedgerButton button, bool enabled);

 signals:
  void undoStateChanged(bool enabled, const QString& caption);
  void periodModifiedChanged(bool modified);
  // Undo exchanged kind's ledger: its tab should become the active one.
  void showLedgerRequested(budget::LedgerKind kind);
  // A button whose operation lives elsewhere (print, shopping list).
  void operationRequested(budget::LedgerKind kind, budget::ui::LedgerButton button);
  // "Kopiuj do ..." on the Planowanie tab.
  void copyPlannedRequested();
  // "Pomoc" on any ledger tab.
  void helpRequested();

 private:
  void build(QWidget* dialogParent);
  // The page when it has been built; the grids of tabs never shown are not.
  LedgerPage* builtPage(LedgerKind kind) const;
  void buildNextMissingPage();
  void onButton(LedgerKind kind, LedgerButton button);
  void onGridCommand(LedgerKind kind, GridCommand command);
  template <typename Operation>
  void run(Operation&& operation);

  void rowAppended(LedgerKind kind) override;
  void rowChanged(LedgerKind kind, int row) override;
  void ledgersRebuilt() override;
  void accountInfoChanged(int account) override;
  void showLedger(LedgerKind kind) override;
  void undoSnapshotChanged() override;

  Session& session_;
  const common::Formats& formats_;
  std::unique_ptr<LedgerInteraction> ownInteraction_;
  std::unique_ptr<LedgerToolsInteraction> toolsInteraction_;
  LedgerInteraction& interaction_;
  LedgerEditor editor_;
  LedgerToolCommands* tools_ = nullptr;
  std::array<LedgerModel*, kLedgerCount> models_{};
  std::array<QPointer<LedgerPage>, kLedgerCount> pages_{};
  std::array<QPointer<common::ui::PageHolder>, kLedgerCount> holders_{};
  std::map<LedgerButton, bool> buttonStates_;  // set through setButtonEnabled
  QTimer idleBuild_;                           // zero-interval: one page per idle turn
};

}  // namespace budget::ui
