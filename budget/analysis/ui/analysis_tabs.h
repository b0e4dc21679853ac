#pragma once
// The four analysis tabs as the main window uses them: "Bilans", "Stan
// budżetu", "Prognoza" and "Wykresy". Each is built when its tab is first
// shown or entered (a light holder stands in the notebook until then), or
// while the program is idle after the window was painted with the database.
//
// The main window calls:
//   tabPage(tab)      the widget to add at notebook index tab (one of kTabs);
//   enter(view)       when one of the four becomes the active tab;
//   copySelection(tab), selectAll(tab) for the edit menu;
//   buildTabsWhenIdle() after the window was painted with the database;
//   stopBuildingTabs() when the database closes.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>

#include "budget/analysis/tab_entry.h"
#include "budget/data/session.h"
#include "common/formats.h"
#include "common/ui/page_holder.h"

namespace common {
class MessageDialogs;
}

namespace budget::ui {

class BalanceTab;
class BudgetStatusTab;
class ChartsTab;
class ForecastTab;

class AnalysisTabs : public QObject {
  Q_OBJECT

 public:
  // The notebook indexes of the four tabs.
  static constexpr std::array<int, 4> kTabs = {kBalanceTab, kBudgetStatusTab, kForecastTab,
                                               kChartsTab};

  AnalysisTabs(Session& session, const common::Formats& formats, common::MessageDialogs& messages,
               QObject* parent = nullptr);
  ~AnalysisTabs() override;

  QWidget* tabPage(int tab);
  // Each tab, built now if it was not yet.
  BalanceTab& balance();
  BudgetStatusTab& budgetStatus();
  ForecastTab& forecast();
  ChartsTab& charts();
  // The tab when it has been built.
  QWidget* builtTab(int tab) const;

  // Tab entry: the grid tabs recompute and take the focus, "Wykresy" sets
  // itself up; other views are not ours.
  void enter(TabView view);
  // The edit menu's "&Kopiuj" and "Zaznacz wszystko" on a grid tab.
  void copySelection(int tab);
  void selectAll(int tab);

  // Builds the tabs not built yet, one per turn of the event loop.
  void buildTabsWhenIdle();
  void stopBuildingTabs();

 signals:
  // A tab's "Drukuj", with the notebook index of the tab.
  void printRequested(int tab);
  void helpRequested();
  // "Porównanie okresów" on "Bilans".
  void periodComparisonRequested();

 private:
  QWidget* tab(int tab);
  template <typename Tab>
  Tab& adopt(int tab, Tab* built);
  void buildNextMissingTab();

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  QPointer<BalanceTab> balance_;
  QPointer<BudgetStatusTab> status_;
  QPointer<ForecastTab> forecast_;
  QPointer<ChartsTab> charts_;
  std::array<QPointer<common::ui::PageHolder>, kTabs.size()> holders_{};
  QTimer idleBuild_;  // zero-interval: one tab per idle turn
};

}  // namespace budget::ui
