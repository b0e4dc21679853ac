#pragma once
// The main window: menus, toolbar, the notebook of twelve tabs, the welcome
// panels and the status bar. It owns the session and runs the database
// lifecycle; the tabs show the session's data.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "budget/analysis/tab_entry.h"
#include "budget/data/session.h"
#include "budget/mainwin/lifecycle.h"
#include "budget/data/main_view.h"
#include "common/clock.h"
#include "common/formats.h"
#include "common/program_folders.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;

namespace common::ui {
class QtMessageDialogs;
}

namespace budget::ui {

class AddonCommands;
class BackupCommands;
class DatabaseCommands;
class OnlineServices;
class AnalysisTabs;
class LedgerTabs;
class MainMenuTab;
class NotebookCommands;
class ImportCommands;
class QtLifecycleInteraction;
class ReportCommands;
class TrendCommands;
class TporadaDnia;

// What the main window needs from the outside world; tests substitute it.
struct TmainSetup {
  common::ProgramFolders folders;
  const common::Clock* clock = nullptr;  // the system clock when null
  common::Separators separators;
  std::optional<std::string> commandLineDatabase;
};

class Tmain : public QMainWindow, public MainView {
  Q_OBJECT

 public:
  explicit Tmain(TmainSetup setup, QWidget* parent = nullptr);
  ~Tmain() override;

  Session& session() { return session_; }
  DatabaseLifecycle& lifecycle() { return *lifecycle_; }
  common::MessageDialogs& messages();

  // MainView
  void showDatabaseLook(bool databaseOpen) override;
  void showMainMenuTab() override;
  void setStatusText(std::string_view text) override;
  void showDatabaseData() override;
  void refreshLedgerGrids() override;
  void refreshCurrentTab() override;
  void periodChanged() override;
  void recentDatabasesChanged() override;

  // Shows the window at program start. A database named on the command line
  // is opened at once, before the event loop paints the window, so that its
  // first paint already shows the data; a question asked on the way runs a
  // dialog, in whose event loop the window paints first.
  void showAtStart();
  // The start-up steps of the first paint; runs once.
  void runFirstPaint();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildMenus();
  void buildFileMenu();
  void buildEditMenu();
  void buildViewMenu();
  void buildToolsMenu();
  void buildHelpMenus();
  void buildToolbar();
  void buildCentralArea();
  // The tab notebook, built at its first use.
  QTabWidget* karta();
  void buildStatusBar();
  QAction* addAction(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {},
                     bool needsDatabase = false);
  TporadaDnia& tipOfTheDay();
  void ensureDataTabs();
  void buildAnalysisTabs();
  void buildLedgerTabs();
  void replaceTabPage(int index, QWidget* page);
  std::optional<LedgerKind> currentLedger() const;
  void cutOnCurrentTab();
  void deleteOnCurrentTab();
  void addRowOnCurrentTab();
  void undoToggle();
  void onTabChanged(int index);
  void applyTabEntry(const TabEntry& entry);
  void copyFromCurrentTab();
  void selectAllOnCurrentTab();
  void buildNotebook();
  // Runs a notebook command under the error handler (the notebook exists
  // once a database has been shown).
  void runNotebook(void (NotebookCommands::*command)());
  void showTab(int index);
  void openRecent(int slot);
  void clearRecentList();
  void openHelp();
  void showAbout();
  // Runs the action under the program-wide error handler; false when it failed.
  bool guarded(const std::function<void()>& action);

  common::SystemClock systemClock_;
  TmainSetup setup_;
  common::Formats formats_;
  Session session_;
  SettingsFile settings_;
  bool openMaximised_ = false;  // the window was maximised when the program last ended
  std::unique_ptr<common::ui::QtMessageDialogs> messages_;
  std::unique_ptr<QtLifecycleInteraction> interaction_;
  std::unique_ptr<DatabaseLifecycle> lifecycle_;
  DatabaseCommands* database_ = nullptr;
  ReportCommands* reports_ = nullptr;
  TporadaDnia* poradaDnia_ = nullptr;
  AddonCommands* addons_ = nullptr;
  BackupCommands* backup_ = nullptr;
  OnlineServices* online_ = nullptr;
  NotebookCommands* notebook_ = nullptr;
  ImportCommands* import_ = nullptr;  // with the ledger tabs
  TrendCommands* trends_ = nullptr;

  QTabWidget* karta_ = nullptr;
  MainMenuTab* mainMenuTab_ = nullptr;
  std::unique_ptr<AnalysisTabs> analysisTabs_;
  std::unique_ptr<LedgerTabs> ledgerTabs_;
  QWidget* intro1_ = nullptr;
  QWidget* intro2_ = nullptr;
  QLabel* datePanel_ = nullptr;
  QLabel* messagePanel_ = nullptr;
  QString statusText_;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* toolsMenu_ = nullptr;
  std::array<QAction*, kRecentDatabaseCount> recentActions_{};
  std::vector<QAction*> databaseActions_;
  QAction* cutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  QAction* selectAllAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  bool firstPaint_ = true;
  bool firstPaintScheduled_ = false;
  bool enteringTab_ = false;
};

}  // namespace budget::ui
