/*
 * Tests decideTabEntry, which maps a main tab index and whether a database is loaded to a
 * TabEntry. The entry holds the tab to activate, the view, an optional refusal message, the
 * enabled edit commands and the status text. Without a database every request lands on the main
 * menu. With one, the tab keeps its index and gets its own view and commands.
 */
#include "budget/analysis/tab_entry.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace {

using namespace budget;

// Messages are CP1250; this converts them for comparison with UTF-8 literals.
std::string utf8(std::string_view text) { return common::cp1250ToUtf8(text); }

TEST(TabEntry, WithoutDatabaseEveryTabButTheFirstIsRefused) {
  for (int tab = 0; tab < kMainTabCount; ++tab) {
    const TabEntry entry = decideTabEntry(tab, false);
    EXPECT_EQ(entry.activeTab, kMainMenuTab);
    EXPECT_EQ(entry.view, TabView::MainMenu);
    // Every tab ends on the main menu with the same status, but only tabs other than the main menu
    // carry a refusal.
    EXPECT_EQ(entry.refusal.has_value(), tab != kMainMenuTab) << tab;
    EXPECT_EQ(utf8(entry.statusText),
              "Brak załadowanej bazy danych. Wczytaj bazę danych wybierając odpowiedni przycisk "
              "lub pozycję z menu");
    EXPECT_EQ(entry.commands.undo, false);
    EXPECT_FALSE(entry.commands.copy || entry.commands.selectAll);
  }
  EXPECT_EQ(utf8(*decideTabEntry(kBalanceTab, false).refusal),
            "Nie otworzono bazy danych. Musisz wpierw stworzyć nową bazę lub otworzyć już "
            "istniejącą. Patrz menu Plik->Nowy...");
  EXPECT_EQ(tabRefusalTitle(), "Grosiwo");
}

TEST(TabEntry, WithDatabaseEachTabGetsItsViewCommandsAndStatus) {
  struct Case {
    int tab;
    TabView view;
    bool cut;
    bool copy;
    const char* statusStart;
  };
  // Tabs 3, 6 and 9 share the Ledger view but differ in status text. Cut goes with remove and copy
  // with selectAll, as the checks below pair them.
  const Case cases[] = {
      {0, TabView::MainMenu, false, false,
       "Dane dotyczące użytkownika i wybranego okresu księgowania"},
      {1, TabView::Balance, false, true, "Aby zapoznać się z bilansem"},
      {2, TabView::BudgetStatus, false, true, "Stan budżetu na podany dzień"},
      {3, TabView::Ledger, true, true, "Tabela dotycząca wydatków."},
      {6, TabView::Ledger, true, true, "Tabela dotycząca planowania wydatków na przyszłość"},
      {9, TabView::Ledger, true, true, "Prowadzenie rachunku bankowego 3."},
      {10, TabView::Forecast, false, true, "Aby zapoznać się z prognozą wydatków"},
      {11, TabView::Charts, false, false, "Wykresy statystyczne opisujące wybrane dane."},
  };
  for (const Case& c : cases) {
    const TabEntry entry = decideTabEntry(c.tab, true);
    EXPECT_EQ(entry.activeTab, c.tab);
    EXPECT_FALSE(entry.refusal);
    EXPECT_EQ(entry.view, c.view) << c.tab;
    EXPECT_EQ(entry.commands.cut, c.cut) << c.tab;
    EXPECT_EQ(entry.commands.remove, c.cut) << c.tab;
    EXPECT_EQ(entry.commands.copy, c.copy) << c.tab;
    EXPECT_EQ(entry.commands.selectAll, c.copy) << c.tab;
    EXPECT_FALSE(entry.commands.undo) << "undo follows the snapshot, not the tab";
    // rfind at position 0 returns 0 only when the status starts with the expected text.
    EXPECT_EQ(utf8(entry.statusText).rfind(c.statusStart, 0), 0u) << c.tab;
  }
}

}  // namespace
