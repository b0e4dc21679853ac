// The ledger grids at full size: rebuilding all seven grids of a period of
// 7 x 3999 rows, and adding one row to a ledger of 3998 rows, which must
// touch that grid alone. Runs offscreen with the grids in a notebook, as
// the main window holds them; each measurement includes the layout and
// painting of the visible tab.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <memory>

#include "budget/ledgers/ui/ledger_model.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "common/cp1250.h"

namespace {

using namespace budget;

class FixedClock final : public common::Clock {
 public:
  common::CivilDate today() const override { return {2011, 3, 15}; }
};

// Confirms every dialog at once with the same row; never asks the user.
class ConfirmingInteraction final : public LedgerInteraction {
 public:
  void showInfo(std::string_view, std::string_view) override {}
  bool askYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<EntryForm> editExpense(const EntryExchange&) override { return form(); }
  std::optional<EntryForm> editIncome(const EntryExchange&) override { return form(); }
  std::optional<EntryForm> editPlanned(const EntryExchange&) override { return form(); }
  std::optional<EntryForm> editDebt(const EntryExchange&) override { return form(); }
  std::optional<BankEntryForm> editBankOperation(const EntryExchange&) override {
    return BankEntryForm{form(), false, 0};
  }
  std::optional<DebtEntryForm> addDebt(const DebtEntryForm& initial,
                                       const DebtFormCheck&) override {
    return initial;
  }
  std::optional<AccountForm> editAccount(int, const AccountForm& initial) override {
    return initial;
  }
  std::optional<TransferForm> transfer(LedgerKind, const TransferForm& initial) override {
    return initial;
  }
  std::string dialogDateText(LedgerKind) override { return "01-03-2011"; }

 private:
  // This is the one form that all four entry dialogs return and that the bank dialog wraps: date,
  // amount text, code 3 and a description.
  static EntryForm form() { return EntryForm{"01-03-2011", "123,45", 3, "zakupy w sklepie"}; }
};

struct FullPeriod {
  // rowsPerLedger rows go into each ledger before any grid is built, with amounts 10 + i and codes
  // cycling from 1 to 6.
  FullPeriod(int rowsPerLedger) {
    resetGroupNames(session.db().groupNames);
    session.databaseOpen = true;
    for (const LedgerKind kind : kAllLedgers) {
      Ledger& ledger = session.period().ledger(kind);
      for (int i = 0; i < rowsPerLedger; ++i) {
        ledger.append({DateText("01-03-2011"), 10.0 + i, static_cast<std::uint8_t>(1 + i % 6),
                       Description(common::cp("opis pozycji numer ") + std::to_string(i))});
      }
    }
    // The pages go into a shown 790 by 520 notebook, then every grid is rebuilt and events
    // processed, so each benchmark starts from painted grids.
    for (const LedgerKind kind : kAllLedgers) notebook.addTab(tabs.page(kind), "");
    notebook.resize(790, 520);
    notebook.show();
    tabs.refreshAll();
    QApplication::processEvents();
  }

  // Members are built in declaration order, so tabs is constructed after session, formats and
  // interaction, which its initializer uses.
  FixedClock clock;
  common::Formats formats{clock, common::Separators{}};
  Session session;
  ConfirmingInteraction interaction;
  ui::LedgerTabs tabs{session, formats, interaction};
  // The notebook is declared last, so it is built after tabs and destroyed before it.
  QTabWidget notebook;
};

void BM_RebuildAllSevenGrids(benchmark::State& state) {
  // Each iteration rebuilds the grids over 7 × 3999 rows and lets Qt lay out and paint the visible
  // tab.
  FullPeriod period(kLedgerCapacity);
  for (auto _ : state) {
    period.tabs.refreshAll();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RebuildAllSevenGrids)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddOneRowTo3998Rows(benchmark::State& state) {
  // The ledger starts one row short of capacity, so the added row brings Rozchod to
  // kLedgerCapacity.
  FullPeriod period(kLedgerCapacity - 1);
  // Rozchod's tab is made current, so its grid is the one that gets painted.
  period.notebook.setCurrentIndex(ledgerSlot(LedgerKind::Rozchod));
  int otherResets = 0;
  // The other six models count their resets, and a nonzero other_grids_rebuilt shows that adding a
  // row reached another grid.
  for (const LedgerKind kind : kAllLedgers) {
    if (kind == LedgerKind::Rozchod) continue;
    QObject::connect(period.tabs.model(kind), &QAbstractItemModel::modelReset,
                     [&otherResets] { ++otherResets; });
  }
  Ledger& expenses = period.session.period().ledger(LedgerKind::Rozchod);
  for (auto _ : state) {
    period.tabs.addRow(LedgerKind::Rozchod);
    QApplication::processEvents();
    state.PauseTiming();
    // Untimed step: the added last row is erased and the Rozchod model rebuilt, so every iteration
    // adds to 3998 rows again.
    expenses.erase(expenses.count() - 1, expenses.count() - 1);
    period.tabs.model(LedgerKind::Rozchod)->rebuild();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["other_grids_rebuilt"] = otherResets;
}
BENCHMARK(BM_AddOneRowTo3998Rows)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The benchmark runs offscreen unless QT_QPA_PLATFORM is already set, so the grids work without
  // a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
