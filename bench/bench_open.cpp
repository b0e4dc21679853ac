// Opening a database of 100 periods whose last period holds seven full
// ledgers, up to the point where the grids could show it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_database.h"
#include "budget/mainwin/lifecycle.h"
#include "common/clock.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

using bench::NoView;
using bench::SilentInteraction;

void BM_OpenLargeDatabase(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "grosiwo-bench-open";
  fs::create_directories(dir);
  const fs::path header = bench::writeBenchDatabase(dir, "duza", kLedgerCapacity);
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
