// Opening a database of 100 periods whose last period holds seven full
// ledgers, up to the point where the grids could show it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/mainwin/lifecycle.h"
#include "common/clock.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

class SilentInteraction : public LifecycleInteraction {
 public:
  void showInfo(std::string_view, std::string_view) override {}
  bool askYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> chooseDatabaseToOpen() override { return std::nullopt; }
  std::optional<std::string> chooseDatabaseToCreate() override { return std::nullopt; }
  std::string askPassword() override { return {}; }
  bool runNewDatabaseOptions() override { return false; }
};

class NoView : public MainView {
 public:
  void showDatabaseLook(bool) override {}
  void showMainMenuTab() override {}
  void setStatusText(std::string_view) override {}
  void showDatabaseData() override {}
  void refreshLedgerGrids() override {}
  void refreshCurrentTab() override {}
  void periodChanged() override {}
  void recentDatabasesChanged() override {}
};

fs::path writeLargeDatabase(const fs::path& dir) {
  auto db = std::make_unique<BudgetDatabase>();
  db->periodCount = kMaxPeriods;
  resetGroupNames(db->groupNames);
  const DatabasePath path = splitDatabasePath((dir / "duza.gwb").string());
  auto period = std::make_unique<PeriodData>();
  for (int p = 1; p <= kMaxPeriods; ++p) {
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "okres " + std::to_string(p);
    if (p == kMaxPeriods) {
      for (Ledger& ledger : period->ledgers) {
        for (int row = 0; row < kLedgerCapacity; ++row) {
          ledger.append(
              {"15-03-2011", 12.5 + row, 3, "opis operacji numer " + std::to_string(row)});
        }
      }
    }
    writePeriodFile(path.file("." + std::to_string(p - 1)), *period);
  }
  writeHeader(path.headerPath(), *db);
  return dir / "duza.gwb";
}

void BM_OpenLargeDatabase(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "grosiwo-bench-open";
  fs::create_directories(dir);
  const fs::path header = writeLargeDatabase(dir);
  common::SystemClock clock;
  common::Formats formats(clock, {});
  SilentInteraction ui;
  NoView view;
  SettingsFile settings{{}, dir / "grosiwo.ini"};
  for (auto _ : state) {
    Session session;
    DatabaseLifecycle lifecycle(session, formats, ui, view, settings);
    lifecycle.open(header.string());
    if (!session.databaseOpen) state.SkipWithError("the database did not open");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenLargeDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
