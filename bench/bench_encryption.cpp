// What encryption costs: deriving the key (Argon2id at the cost a new
// encrypted database gets), opening a database of 100 periods whose last one
// holds seven full ledgers, plain and encrypted, and saving that full period,
// plain and encrypted. The promise: an encrypted opening costs at most the
// derivation plus 1.2 times the plain one; an encrypted save at most 1.2
// times the plain one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/bench_database.h"
#include "budget/crypto/encryption_switch.h"
#include "budget/data/period_io.h"
#include "budget/mainwin/lifecycle.h"
#include "common/clock.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

constexpr std::string_view kPassword = "hasło do bazy";

class PasswordTyping : public bench::SilentInteraction {
 public:
  std::string askSealedPassword() override { return std::string(kPassword); }
};

// The benchmark database in its own folder, encrypted when asked.
struct BenchFolder {
  explicit BenchFolder(bool encrypted)
      : dir(fs::temp_directory_path() /
            (encrypted ? "grosiwo-bench-sealed" : "grosiwo-bench-plain")) {
    fs::create_directories(dir);
    header = bench::writeBenchDatabase(dir, "duza", kLedgerCapacity);
    if (encrypted) {
      key = crypto::DatabaseKey::create(kPassword, crypto::standardKdfParams());
      crypto::rewriteDatabaseFiles(splitDatabasePath(header.string()), kMaxPeriods, nullptr,
                                   key.get(), {});
    }
  }
  ~BenchFolder() { fs::remove_all(dir); }

  fs::path dir;
  fs::path header;
  std::shared_ptr<const crypto::DatabaseKey> key;
};

struct Program {
  explicit Program(const fs::path& dir) : formats(clock, {}), settings{{}, dir / "grosiwo.ini"} {}
  common::SystemClock clock;
  common::Formats formats;
  PasswordTyping ui;
  bench::NoView view;
  SettingsFile settings;
};

void BM_DeriveKey(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(crypto::DatabaseKey::create(kPassword, crypto::standardKdfParams()));
  }
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenFullDatabase(benchmark::State& state) {
  const bool encrypted = state.range(0) != 0;
  BenchFolder folder(encrypted);
  Program program(folder.dir);
  for (auto _ : state) {
    Session session;
    DatabaseLifecycle lifecycle(session, program.formats, program.ui, program.view,
                                program.settings);
    lifecycle.open(folder.header.string());
    if (!session.databaseOpen || (session.key() != nullptr) != encrypted) {
      state.SkipWithError("the database did not open");
    }
  }
  state.SetLabel(encrypted ? "encrypted" : "plain");
}
BENCHMARK(BM_OpenFullDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveFullPeriod(benchmark::State& state) {
  const bool encrypted = state.range(0) != 0;
  BenchFolder folder(encrypted);
  Program program(folder.dir);
  Session session;
  DatabaseLifecycle lifecycle(session, program.formats, program.ui, program.view,
                              program.settings);
  lifecycle.open(folder.header.string());
  if (!session.databaseOpen) state.SkipWithError("the database did not open");
  for (auto _ : state) {
    session.periodModified = true;
    writePeriod(session, session.currentPeriod, SaveMode::WithoutQuestion, program.ui,
                program.formats);
  }
  state.SetLabel(encrypted ? "encrypted" : "plain");
}
BENCHMARK(BM_SaveFullPeriod)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
