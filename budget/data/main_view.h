#pragma once
// What the lifecycle flows ask of the main window. The Qt main window
// implements it; tests record the calls.

#include <string_view>

namespace budget {

class MainView {
 public:
  virtual ~MainView() = default;

  // Switches between the database look and the no-database look.
  virtual void showDatabaseLook(bool databaseOpen) = 0;
  // Brings the "Główne menu" tab to the front.
  virtual void showMainMenuTab() = 0;
  // The second status-bar panel (Windows-1250 text).
  virtual void setStatusText(std::string_view text) = 0;
  // Refills the database fields, the period list, counts and bank labels
  // ("b.d." everywhere while no database is open).
  virtual void showDatabaseData() = 0;
  // Rebuilds the ledger grids from the loaded period.
  virtual void refreshLedgerGrids() = 0;
  // Runs the tab-entry refresh of the visible tab.
  virtual void refreshCurrentTab() = 0;
  // A period was loaded or the database closed: the undo buffer is emptied
  // and the grids show the loaded period.
  virtual void periodChanged() = 0;
  // The recent-database list changed.
  virtual void recentDatabasesChanged() = 0;
};

}  // namespace budget
