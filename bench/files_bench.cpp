// Reading and writing a full period (seven ledgers of 3999 rows) and a
// database header, in memory and through the file system.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/full_period.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"

namespace {

using namespace budget;

using bench::fullPeriod;

std::unique_ptr<BudgetDatabase> fullDatabase() {
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = "Jan Kowalski";
  db->otherData = std::string(255, 'x');
  db->periodCount = kMaxPeriods;
  resetGroupNames(db->groupNames);
  for (auto& period : db->periods) period = {"01-01-201115-03-2011", "marzec 2011"};
  for (auto& account : db->bankAccounts)
    account = {"Konto", "12 3456", "Jan Kowalski", "01-01-2011"};
  return db;
}

std::string scratchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void BM_EncodePeriod(benchmark::State& state) {
  const auto period = fullPeriod();
  for (auto _ : state) benchmark::DoNotOptimize(encodePeriod(*period));
}
BENCHMARK(BM_EncodePeriod)->Unit(benchmark::kMillisecond);

void BM_DecodePeriod(benchmark::State& state) {
  const std::string bytes = encodePeriod(*fullPeriod());
  auto period = std::make_unique<PeriodData>();
  for (auto _ : state) benchmark::DoNotOptimize(decodePeriod(bytes, *period));
}
BENCHMARK(BM_DecodePeriod)->Unit(benchmark::kMillisecond);

void BM_WritePeriodFile(benchmark::State& state) {
  const auto period = fullPeriod();
  const std::string path = scratchFile("grosiwo-bench.0");
  for (auto _ : state) writePeriodFile(path, *period);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WritePeriodFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadPeriodFile(benchmark::State& state) {
  const std::string path = scratchFile("grosiwo-bench-read.0");
  writePeriodFile(path, *fullPeriod());
  auto period = std::make_unique<PeriodData>();
  for (auto _ : state) {
    if (!readPeriodFile(path, *period)) state.SkipWithError("period not read");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadPeriodFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteHeader(benchmark::State& state) {
  const auto db = fullDatabase();
  const std::string path = scratchFile("grosiwo-bench.gwb");
  for (auto _ : state) writeHeader(path, *db);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteHeader)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadHeader(benchmark::State& state) {
  const std::string path = scratchFile("grosiwo-bench-read.gwb");
  writeHeader(path, *fullDatabase());
  auto db = std::make_unique<BudgetDatabase>();
  for (auto _ : state) readHeader(path, *db);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
