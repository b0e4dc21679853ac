/*
 * Decides what entering a main-window tab does. Without a database, every tab but the main menu is
 * refused and every edit command is turned off. With a database, each tab gets its view, a
 * Windows-1250 status text and a set of edit commands, and the ledger tabs share one table of
 * status texts.
 */
#include "budget/analysis/tab_entry.h"

#include <array>
#include <string_view>

#include "common/cp1250.h"

namespace budget {
namespace {

// Item k is the status text of tab kFirstLedgerTab + k, so tab 5 takes item 2. The texts are UTF-8
// and go through cp when used.
constexpr std::array<std::string_view, kLastLedgerTab - kFirstLedgerTab + 1> kLedgerStatus = {
    "Tabela dotycząca wydatków. Wybierz odpowiedni przycisk aby dokonać żądanej operacji",
    "Tabela dotycząca przychodów. Wybierz odpowiedni przycisk aby dokonać żądanej operacji",
    "Tabela dotycząca zaciągniętych długów i udzielonych pożyczek",
    "Tabela dotycząca planowania wydatków na przyszłość",
    "Prowadzenie rachunku bankowego 1. Wybierz odpowiedni przycisk aby dokonać żądanej operacji",
    "Prowadzenie rachunku bankowego 2. Wybierz odpowiedni przycisk aby dokonać żądanej operacji",
    "Prowadzenie rachunku bankowego 3. Wybierz odpowiedni przycisk aby dokonać żądanej operacji",
};

// The fields are undo, cut, copy, remove and selectAll. Undo stays none, so the undo snapshot
// keeps deciding it. Analysis tabs may copy and select all but change nothing.
constexpr EditCommands kNoCommands{std::nullopt, false, false, false, false};
constexpr EditCommands kCopyOnly{std::nullopt, false, true, false, true};
constexpr EditCommands kAllCommands{std::nullopt, true, true, true, true};

TabEntry withoutDatabase(int tab) {
  TabEntry entry;
  // activeTab stays at the main menu, so a refused tab shows the main menu instead.
  if (tab != kMainMenuTab) {
    entry.refusal = common::cp(
        "Nie otworzono bazy danych. Musisz wpierw stworzyć nową bazę lub otworzyć już "
        "istniejącą. Patrz menu Plik->Nowy...");
  }
  entry.statusText = common::cp(
      "Brak załadowanej bazy danych. Wczytaj bazę danych wybierając odpowiedni przycisk lub "
      "pozycję z menu");
  // Unlike the open-database sets, this one gives undo as false, so undo is switched off too.
  entry.commands = {false, false, false, false, false};
  return entry;
}

TabEntry entry(int tab, TabView view, std::string_view statusUtf8, EditCommands commands) {
  return {tab, std::nullopt, view, common::cp(statusUtf8), commands};
}

}  // namespace

TabEntry decideTabEntry(int tab, bool databaseOpen) {
  if (!databaseOpen) return withoutDatabase(tab);
  if (tab >= kFirstLedgerTab && tab <= kLastLedgerTab) {
    return entry(tab, TabView::Ledger,
                 kLedgerStatus[static_cast<std::size_t>(tab - kFirstLedgerTab)], kAllCommands);
  }
  switch (tab) {
    case kBalanceTab:
      return entry(tab, TabView::Balance,
                   "Aby zapoznać się z bilansem na konkretny przedział czasu naciśnij "
                   "odpowiedni przycisk",
                   kCopyOnly);
    case kBudgetStatusTab:
      return entry(tab, TabView::BudgetStatus, "Stan budżetu na podany dzień", kCopyOnly);
    case kForecastTab:
      return entry(tab, TabView::Forecast,
                   "Aby zapoznać się z prognozą wydatków na konkretny przedział czasu "
                   "naciśnij odpowiedni przycisk",
                   kCopyOnly);
    case kChartsTab:
      return entry(tab, TabView::Charts,
                   "Wykresy statystyczne opisujące wybrane dane. Wybierz odpowiedni przycisk "
                   "aby obejrzeć dany wykres",
                   kNoCommands);
    default:
      break;
  }
  // Tab 0 and any number outside the listed tabs fall through to the main menu.
  return entry(kMainMenuTab, TabView::MainMenu,
               "Dane dotyczące użytkownika i wybranego okresu księgowania", kNoCommands);
}

std::string tabRefusalTitle() { return "Grosiwo"; }

std::string mainMenuViewStatusText() {
  return common::cp("Dane dotyczące użytkownika i wybranego okresu kięgowania");
}

}  // namespace budget
