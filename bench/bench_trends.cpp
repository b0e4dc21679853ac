// The cross-period summary over 100 full periods (seven ledgers of 3999 rows
// each, about 200 MB of period files, in the page cache after the first
// round) against only reading the same files into one buffer, in the same
// run. The summary reads the files with the program's period reader, one at
// a time into one scratch period.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/full_period.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/trends/period_summary.h"
#include "common/atomic_file.h"
#include "common/input_file.h"

namespace {

using namespace budget;

constexpr int kPeriods = 100;

using bench::fullPeriod;

// 100 full period files, written once for the whole run.
class HundredPeriods {
 public:
  HundredPeriods() {
    path_.dir = (std::filesystem::temp_directory_path() / "grosiwo_bench_trends/").string();
    path_.name = "sto";
    path_.ext = ".gwb";
    std::filesystem::create_directories(path_.dir);
    const std::string bytes = encodePeriod(*fullPeriod());
    for (int k = 1; k <= kPeriods; ++k)
      common::writeFileAtomically(periodFilePath(path_, k), bytes);
  }
  ~HundredPeriods() { std::filesystem::remove_all(path_.dir); }

  const DatabasePath& path() const { return path_; }

 private:
  DatabasePath path_;
};

const HundredPeriods& files() {
  static const HundredPeriods made;
  return made;
}

long peakRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_ReadHundredPeriodFiles(benchmark::State& state) {
  const DatabasePath& path = files().path();
  std::vector<char> buffer(kLongestPeriodFile);
  std::size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (int k = 1; k <= kPeriods; ++k) {
      common::InputFile in(periodFilePath(path, k));
      std::size_t done = 0;
      if (!in.read(buffer.data(), buffer.size(), done)) state.SkipWithError("read failed");
      total += done;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["MB"] = static_cast<double>(total) / 1e6;
}
BENCHMARK(BM_ReadHundredPeriodFiles)->Unit(benchmark::kMillisecond);

void BM_SummarizeHundredPeriods(benchmark::State& state) {
  const DatabasePath& path = files().path();
  trends::SummaryRequest request;
  request.periodNames.assign(kPeriods, "okres");
  // The loaded period, taken from memory as the window does.
  const auto loaded = fullPeriod();
  request.loaded = trends::summarizePeriod(*loaded);
  request.loaded->number = kPeriods;
  const trends::PeriodReader reader = [&path](int number, PeriodData& into) {
    return readPeriodFile(periodFilePath(path, number), into);
  };
  std::atomic<bool> cancel{false};
  const long before = peakRssKilobytes();
  for (auto _ : state) {
    const trends::PeriodSummary summary = trends::summarizePeriods(request, reader, cancel);
    if (summary.periods.size() != kPeriods) state.SkipWithError("a period was not read");
    benchmark::DoNotOptimize(summary.periods.data());
  }
  state.counters["peak_rss_growth_MB"] = static_cast<double>(peakRssKilobytes() - before) / 1e3;
}
BENCHMARK(BM_SummarizeHundredPeriods)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
