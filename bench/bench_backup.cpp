// A backup of a database of 100 periods, each with seven full ledgers,
// against copying the same files with cp on the same disk, in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/bench_database.h"
#include "budget/backup/backup.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/side_files.h"
#include "budget/mainwin/lifecycle.h"
#include "common/atomic_file.h"
#include "common/clock.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

class SilentInteraction : public LifecycleInteraction, public BackupInteraction {
 public:
  explicit SilentInteraction(std::string folder) : folder_(std::move(folder)) {}
  void showInfo(std::string_view, std::string_view) override {}
  bool askYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> chooseDatabaseToOpen() override { return std::nullopt; }
  std::optional<std::string> chooseDatabaseToCreate() override { return std::nullopt; }
  std::string askPassword() override { return {}; }
  bool runNewDatabaseOptions() override { return false; }
  std::optional<std::string> chooseBackupFolder(const std::string&) override { return folder_; }
  std::optional<std::string> chooseBackupToRestore(const std::string&) override {
    return std::nullopt;
  }
  void backupProgress(int, int) override {}
  std::string chooseLockPassword() override { return {}; }
  void holdLocked(const std::function<bool(std::string_view)>&) override {}
  bool editProgramOptions(ProgramOptions&) override { return false; }

 private:
  std::string folder_;
};

using bench::NoView;

// 100 periods of 7 × 3999 rows: about 200 MB of period files.
fs::path writeFullDatabase(const fs::path& dir) {
  auto db = std::make_unique<BudgetDatabase>();
  db->periodCount = kMaxPeriods;
  resetGroupNames(db->groupNames);
  const DatabasePath path = splitDatabasePath((dir / "duza.gwb").string());
  auto period = std::make_unique<PeriodData>();
  for (Ledger& ledger : period->ledgers) {
    for (int row = 0; row < kLedgerCapacity; ++row) {
      ledger.append({"15-03-2011", 12.5 + row, 3, "opis operacji numer " + std::to_string(row)});
    }
  }
  // Read back first, as every period the program has loaded and saved: its
  // fixed slots then hold what a read makes of empty ones.
  const std::string bytes = encodePeriod(*period);
  if (!decodePeriod(bytes, *period)) return {};
  for (int p = 1; p <= kMaxPeriods; ++p) {
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "okres " + std::to_string(p);
    writePeriodFile(periodFilePath(path, p), *period);
  }
  common::writeFileAtomically(path.file(".slz"), encodeShoppingList({}));
  common::writeFileAtomically(path.file(".snt"), encodeNotes({}));
  writeHeader(path.headerPath(), *db);
  return dir / "duza.gwb";
}

struct Fixture {
  fs::path root = fs::temp_directory_path() / "grosiwo-bench-backup";
  fs::path header;
  fs::path target = root / "kopia";
  Fixture() {
    fs::remove_all(root);
    fs::create_directories(target);
    header = writeFullDatabase(root);
  }
  ~Fixture() { fs::remove_all(root); }
};

Fixture& fixture() {
  static Fixture shared;
  return shared;
}

// The full database opened as the program opens it.
struct OpenedDatabase {
  explicit OpenedDatabase(const Fixture& files)
      : ui(files.target.string()),
        settings{{}, files.root / "grosiwo.ini"},
        lifecycle(session, formats, ui, view, settings) {
    lifecycle.open(files.header.string());
  }
  common::SystemClock clock;
  common::Formats formats{clock, {}};
  SilentInteraction ui;
  NoView view;
  SettingsFile settings;
  Session session;
  DatabaseLifecycle lifecycle;
};

void BM_BackupFullDatabase(benchmark::State& state) {
  OpenedDatabase db(fixture());
  if (!db.session.databaseOpen) state.SkipWithError("the database did not open");
  for (auto _ : state) makeBackup(db.session, db.formats, db.settings, db.ui, db.view);
}

// For comparison, the ordinary save of the loaded full period: the period,
// the header, the shopping list and the notes as one crash-safe step.
void BM_SaveFullPeriod(benchmark::State& state) {
  OpenedDatabase db(fixture());
  if (!db.session.databaseOpen) state.SkipWithError("the database did not open");
  for (auto _ : state) {
    db.session.periodModified = true;
    writePeriod(db.session, db.session.currentPeriod, SaveMode::WithoutQuestion,
                static_cast<BackupInteraction&>(db.ui), db.formats);
  }
}

// The same files copied by cp: the header, every period, the shopping list
// and the notes, replacing the copies of the previous round.
void BM_CopyFilesWithCp(benchmark::State& state) {
  Fixture& files = fixture();
  const std::string command = "cp -f '" + files.root.string() + "'/duza.gwb '" +
                              files.root.string() + "'/duza.[0-9]* '" + files.root.string() +
                              "'/duza.slz '" + files.root.string() + "'/duza.snt '" +
                              files.target.string() + "'/";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  }
}

// The same, with every copied file flushed to the disk as the backup does
// (coreutils sync with file arguments fsyncs each of them).
void BM_CopyFilesWithCpAndSync(benchmark::State& state) {
  Fixture& files = fixture();
  const std::string command = "cp -f '" + files.root.string() + "'/duza.gwb '" +
                              files.root.string() + "'/duza.[0-9]* '" + files.root.string() +
                              "'/duza.slz '" + files.root.string() + "'/duza.snt '" +
                              files.target.string() + "'/ && sync '" + files.target.string() +
                              "'/duza.*";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  }
}

BENCHMARK(BM_BackupFullDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SaveFullPeriod)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_CopyFilesWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CopyFilesWithCpAndSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
