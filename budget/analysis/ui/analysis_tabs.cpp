/*
 * Owns the four analysis tabs and hands the main window a page for each notebook index before any
 * tab exists. Each tab is built lazily by its accessor: when its PageHolder first asks for it,
 * when the window enters it, or through a zero-interval timer that builds one missing tab per
 * event-loop turn. adopt then wires the tab's signals to this object's and puts the tab into its
 * holder if that holder was already handed out. QPointer members let the code notice a tab or
 * holder that its new parent has deleted.
 */
#include "budget/analysis/ui/analysis_tabs.h"

#include <algorithm>

#include "budget/analysis/ui/budget_status_tab.h"
#include "budget/analysis/ui/group_analysis_tab.h"
#include "budget/charts/ui/charts_tab.h"

namespace budget::ui {

namespace {

std::size_t slot(int tab) {
  // An index not in kTabs yields kTabs.size(), one past the end of holders_, so callers must pass
  // one of the four indexes.
  const auto found = std::ranges::find(AnalysisTabs::kTabs, tab);
  return static_cast<std::size_t>(found - AnalysisTabs::kTabs.begin());
}

}  // namespace

AnalysisTabs::AnalysisTabs(Session& session, const common::Formats& formats,
                           common::MessageDialogs& messages, QObject* parent)
    : QObject(parent), session_(session), formats_(formats), messages_(messages) {
  // A zero interval fires once the event loop has handled the pending events, so each build waits
  // behind user input.
  idleBuild_.setInterval(0);
  connect(&idleBuild_, &QTimer::timeout, this, &AnalysisTabs::buildNextMissingTab);
}

AnalysisTabs::~AnalysisTabs() {
  // Holders and tabs the main window never took over are ours to delete.
  for (const QPointer<common::ui::PageHolder>& holder : holders_) {
    if (holder && !holder->parent()) delete holder.data();
  }
  for (const int index : kTabs) {
    QWidget* built = builtTab(index);
    if (built && !built->parent()) delete built;
  }
}

QWidget* AnalysisTabs::tabPage(int tab) {
  QPointer<common::ui::PageHolder>& holder = holders_[slot(tab)];
  if (!holder) {
    // The holder calls back this->tab(tab) when it needs its page; that builds the tab, and adopt
    // then sets the page into this same holder.
    holder = new common::ui::PageHolder([this, tab] { this->tab(tab); });
    // A tab built before its holder existed, for example by the idle timer, is put into the new
    // holder at once.
    if (QWidget* built = builtTab(tab)) holder->setPage(built);
  }
  return holder;
}

// A tab's fields are set on its entry, so one built late shows what one
// built at opening would.
template <typename Tab>
Tab& AnalysisTabs::adopt(int tab, Tab* built) {
  connect(built, &Tab::helpRequested, this, &AnalysisTabs::helpRequested);
  // The requires-expression keeps this connection only for tab types that declare the signal, so
  // one template serves all four tab classes.
  if constexpr (requires { &Tab::printRequested; }) {
    // The tab's signal has no arguments; the notebook index is added here.
    connect(built, &Tab::printRequested, this, [this, tab] { emit printRequested(tab); });
  }
  if constexpr (requires { &Tab::periodComparisonRequested; }) {
    connect(built, &Tab::periodComparisonRequested, this,
            &AnalysisTabs::periodComparisonRequested);
  }
  // No holder yet means tabPage has not been asked for this tab; tabPage sets the page itself when
  // it creates the holder.
  if (common::ui::PageHolder* holder = holders_[slot(tab)]) holder->setPage(built);
  return *built;
}

BalanceTab& AnalysisTabs::balance() {
  // The tab is built once and the same one is returned while it lives; if it was deleted, the
  // QPointer reads null and a new tab is built.
  if (balance_) return *balance_;
  balance_ = new BalanceTab(session_, formats_);
  return adopt(kBalanceTab, balance_.data());
}

BudgetStatusTab& AnalysisTabs::budgetStatus() {
  if (status_) return *status_;
  status_ = new BudgetStatusTab(session_, formats_, messages_);
  return adopt(kBudgetStatusTab, status_.data());
}

ForecastTab& AnalysisTabs::forecast() {
  if (forecast_) return *forecast_;
  forecast_ = new ForecastTab(session_, formats_);
  return adopt(kForecastTab, forecast_.data());
}

ChartsTab& AnalysisTabs::charts() {
  if (charts_) return *charts_;
  charts_ = new ChartsTab(session_, formats_);
  return adopt(kChartsTab, charts_.data());
}

QWidget* AnalysisTabs::builtTab(int tab) const {
  switch (tab) {
    case kBalanceTab:
      return balance_;
    case kBudgetStatusTab:
      return status_;
    case kForecastTab:
      return forecast_;
    case kChartsTab:
      return charts_;
    default:
      return nullptr;
  }
}

QWidget* AnalysisTabs::tab(int tab) {
  switch (tab) {
    case kBalanceTab:
      return &balance();
    case kBudgetStatusTab:
      return &budgetStatus();
    case kForecastTab:
      return &forecast();
    case kChartsTab:
      return &charts();
    default:
      return nullptr;
  }
}

void AnalysisTabs::enter(TabView view) {
  switch (view) {
    case TabView::Balance:
      balance().recompute();
      balance().focusGrid();
      break;
    case TabView::BudgetStatus:
      budgetStatus().recompute();
      budgetStatus().focusGrid();
      break;
    case TabView::Forecast:
      forecast().recompute();
      forecast().focusGrid();
      break;
    case TabView::Charts:
      charts().enter();
      break;
    default:
      break;
  }
}

// A tab never built has nothing selected to copy.
void AnalysisTabs::copySelection(int tab) {
  if (tab == kBalanceTab && balance_) balance_->copySelection();
  if (tab == kBudgetStatusTab && status_) status_->copySelection();
  if (tab == kForecastTab && forecast_) forecast_->copySelection();
}

void AnalysisTabs::selectAll(int tab) {
  if (tab == kBalanceTab && balance_) balance_->selectAll();
  if (tab == kBudgetStatusTab && status_) status_->selectAll();
  if (tab == kForecastTab && forecast_) forecast_->selectAll();
}

void AnalysisTabs::buildTabsWhenIdle() {
  // Nothing starts when every tab is built, and an active timer is not restarted.
  const bool missing = std::ranges::any_of(kTabs, [this](int tab) { return !builtTab(tab); });
  if (missing && !idleBuild_.isActive()) idleBuild_.start();
}

void AnalysisTabs::stopBuildingTabs() { idleBuild_.stop(); }

// Polished here too, so that the first visit only lays the tab out and
// paints it.
void AnalysisTabs::buildNextMissingTab() {
  const auto missing = std::ranges::find_if(kTabs, [this](int tab) { return !builtTab(tab); });
  // The timer stops itself once nothing is missing, so it does not go on firing on every idle
  // turn.
  if (missing == kTabs.end()) {
    idleBuild_.stop();
    return;
  }
  // tab() builds the first missing tab in kTabs order; the next timeout picks the one after it.
  tab(*missing)->ensurePolished();
}

}  // namespace budget::ui
