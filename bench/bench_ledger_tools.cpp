// The ledger tools at full size: each sort variant over 3999 rows with many
// equal keys (and the exchange sort's worst case), one search press that
// walks every row without a match, and a daily series that fills an empty
// ledger to 3999 rows, with the grid rebuilt and painted as after the
// dialog closes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include "budget/ledgers/ledger_search.h"
#include "budget/ledgers/ledger_sort.h"
#include "budget/ledgers/ledger_tools.h"
#include "budget/ledgers/ui/ledger_page.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace {

using namespace budget;

// Today is pinned to 15 March 2011, so the formats and the series do not depend on the day the
// benchmark runs.
class FixedClock final : public common::Clock {
 public:
  common::CivilDate today() const override { return {2011, 3, 15}; }
};

// 3999 rows over 28 days, 40 amounts and 12 groups: every key repeats often.
Ledger manyEqualKeys() {
  Ledger ledger;
  for (int i = 0; i < kLedgerCapacity; ++i) {
    // (i * 7) % 28 takes only 0, 7, 14 and 21, so rows fall on days 1, 8, 15 and 22 of March 2011.
    // Because 13 is coprime with 40 and 5 with 12, amounts take all 40 values from 0 to 195 and
    // codes all 12 values from 1 to 12.
    ledger.append({common::makeDateText(1 + (i * 7) % 28, 3, 2011, '-'), 5.0 * ((i * 13) % 40),
                   static_cast<std::uint8_t>(1 + (i * 5) % 12),
                   Description(common::cp("zakupy numer ") + std::to_string(i))});
  }
  return ledger;
}

void BM_SortVariant(benchmark::State& state) {
  const Ledger source = manyEqualKeys();
  Ledger sorted;
  for (auto _ : state) {
    // The copy is left out of the timing, and each timed sort starts from the same unsorted rows.
    state.PauseTiming();
    sorted = source;
    state.ResumeTiming();
    // The benchmark argument, 0 to 5 from DenseRange, selects the sort variant.
    sortLedger(sorted, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(sorted.row(0));
  }
}
BENCHMARK(BM_SortVariant)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ascending amounts over a descending ledger: every pair is exchanged.
void BM_SortWorstCase(benchmark::State& state) {
  Ledger source;
  for (int i = 0; i < kLedgerCapacity; ++i) {
    // Amounts fall from kLedgerCapacity down to 1, all on one date with code 1 and the text x.
    source.append({DateText("01-03-2011"), double(kLedgerCapacity - i), 1, Description("x")});
  }
  Ledger sorted;
  for (auto _ : state) {
    state.PauseTiming();
    sorted = source;
    state.ResumeTiming();
    sortLedger(sorted, 4);
    benchmark::DoNotOptimize(sorted.row(0));
  }
}
BENCHMARK(BM_SortWorstCase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchWithoutMatch(benchmark::State& state) {
  const Ledger ledger = manyEqualKeys();
  GroupNames names;
  resetGroupNames(names);
  LedgerSearch search;
  // Every row's text reads "zakupy numer N", so no row holds this text.
  const SearchRequest request{common::cp("żadnego takiego"), false, true};
  for (auto _ : state) {
    // startNew is called before each press, so no iteration carries search state over from the one
    // before.
    search.startNew();
    auto found = search.findNext(ledger, names, LedgerKind::Rozchod, ',', request, 0);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchWithoutMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Answers nothing the series does not need; "&OK" is pressed once.
class SeriesOnce final : public LedgerToolsInteraction, public LedgerInteraction {
 public:
  void showInfo(std::string_view, std::string_view) override {}
  // Every yes/no question is answered yes, so no confirmation stops the series.
  bool askYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<SortChoice> chooseSort(LedgerKind) override { return std::nullopt; }
  void addSeries(LedgerKind, const SeriesRun& run) override {
    // The daily run spans 01-01-2000 to 31-12-2020, which is 7671 days and more than a ledger
    // holds; the rows counter after the loop shows where the fill stopped.
    run({"12,50", 3, "codzienne", "01-01-2000", "31-12-2020", SeriesPattern::Daily, 1, 1});
  }
  // The fixed incomes and fixed expenses forms come back unchanged.
  FixedIncomesForm editFixedIncomes(const FixedIncomesForm& initial) override { return initial; }
  FixedExpensesForm editFixedExpenses(const FixedExpensesForm& initial) override { return initial; }
  std::optional<PlannedToExpenseChoice> confirmPlannedToExpense() override { return std::nullopt; }
  std::optional<EntryForm> editExpense(const EntryExchange&) override { return std::nullopt; }
  std::optional<EntryForm> editIncome(const EntryExchange&) override { return std::nullopt; }
  std::optional<EntryForm> editPlanned(const EntryExchange&) override { return std::nullopt; }
  std::optional<EntryForm> editDebt(const EntryExchange&) override { return std::nullopt; }
  std::optional<BankEntryForm> editBankOperation(const EntryExchange&) override {
    return std::nullopt;
  }
  std::optional<DebtEntryForm> addDebt(const DebtEntryForm&, const DebtFormCheck&) override {
    return std::nullopt;
  }
  std::optional<AccountForm> editAccount(int, const AccountForm&) override { return std::nullopt; }
  std::optional<TransferForm> transfer(LedgerKind, const TransferForm&) override {
    return std::nullopt;
  }
  std::string dialogDateText(LedgerKind) override { return {}; }
};

// What the ledger tabs do when a series is done: rebuild, show the last row.
class TabsDisplay final : public LedgerDisplay {
 public:
  explicit TabsDisplay(ui::LedgerTabs& tabs) : tabs_(tabs) {}
  // An appended row is shown on its own page, while a full rebuild refreshes every tab.
  void rowAppended(LedgerKind kind) override { tabs_.page(kind)->showAddedRow(); }
  void rowChanged(LedgerKind, int) override {}
  void ledgersRebuilt() override { tabs_.refreshAll(); }
  void accountInfoChanged(int) override {}
  void showLedger(LedgerKind) override {}
  void undoSnapshotChanged() override {}

 private:
  ui::LedgerTabs& tabs_;
};

void BM_DailySeriesFillsALedger(benchmark::State& state) {
  FixedClock clock;
  common::Formats formats{clock, common::Separators{}};
  Session session;
  // The session gets group names and is marked open without any file being read.
  resetGroupNames(session.db().groupNames);
  session.databaseOpen = true;
  SeriesOnce dialogs;
  // The cast selects the LedgerInteraction base, since SeriesOnce implements two interfaces.
  ui::LedgerTabs tabs{session, formats, static_cast<LedgerInteraction&>(dialogs)};
  TabsDisplay display(tabs);
  LedgerEditor editor(session, formats, dialogs, display);
  LedgerTools tools(session, formats, editor, dialogs, display);
  QTabWidget notebook;
  for (const LedgerKind kind : kAllLedgers) notebook.addTab(tabs.page(kind), "");
  notebook.resize(790, 520);
  // The notebook is shown at 790 by 520, so processEvents lays out and paints the visible page.
  notebook.show();
  Ledger& expenses = session.period().ledger(LedgerKind::Rozchod);
  for (auto _ : state) {
    state.PauseTiming();
    // Untimed step: the expense ledger is emptied and the grids are rebuilt and painted, so each
    // timed series starts from an empty ledger.
    expenses.clear();
    tabs.refreshAll();
    QApplication::processEvents();
    state.ResumeTiming();
    tools.addSeries(LedgerKind::Rozchod);
    // processEvents runs inside the timing, so the repaint after the series is counted.
    QApplication::processEvents();
  }
  state.counters["rows"] = expenses.count();
}
BENCHMARK(BM_DailySeriesFillsALedger)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // With no platform set, Qt runs offscreen and needs no display; a platform given in the
  // environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication is created first and may remove Qt's own options from argv before
  // benchmark::Initialize parses the rest.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
