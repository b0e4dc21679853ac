#pragma once
// What the main window does when one of its twelve tabs is entered: refuse
// the tab while no database is open, write the status text, enable the edit
// commands and name the view to recompute or focus.

#include <optional>
#include <string>

namespace budget {

inline constexpr int kMainTabCount = 12;
inline constexpr int kMainMenuTab = 0;
inline constexpr int kBalanceTab = 1;
inline constexpr int kBudgetStatusTab = 2;
inline constexpr int kFirstLedgerTab = 3;
inline constexpr int kLastLedgerTab = 9;
inline constexpr int kForecastTab = 10;
inline constexpr int kChartsTab = 11;

// What the tab entry asks the main window to recompute or focus.
enum class TabView { MainMenu, Balance, BudgetStatus, Ledger, Forecast, Charts };

struct EditCommands {
  std::optional<bool> undo;  // none: left as the undo snapshot set it
  bool cut = false;
  bool copy = false;
  bool remove = false;  // "&Usuń"
  bool selectAll = false;
};

struct TabEntry {
  int activeTab = kMainMenuTab;        // the tab to show: the entered one, or 0 when refused
  std::optional<std::string> refusal;  // message to show (title tabRefusalTitle())
  TabView view = TabView::MainMenu;
  std::string statusText;  // for the status-bar message panel (Windows-1250)
  EditCommands commands;
};

// The decision for entering tab 0..11 with or without an open database.
TabEntry decideTabEntry(int tab, bool databaseOpen);

// The title of the refusal message, "Grosiwo".
std::string tabRefusalTitle();

// The status text the "&Widok" entry "Główne menu" writes while a database is
// open (it differs in one letter from the tab-entry text, as the program
// always showed it).
std::string mainMenuViewStatusText();

}  // namespace budget
