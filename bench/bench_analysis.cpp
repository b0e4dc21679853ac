// The three analysis computations over a period whose seven ledgers are full
// (3999 rows each): every one must stay far below what a user notices.

#include <benchmark/benchmark.h>

#include <memory>

#include "budget/analysis/budget_status.h"
#include "budget/analysis/group_analysis.h"
#include "budget/charts/chart_drawing.h"
#include "budget/data/database.h"

namespace {

using namespace budget;

// Dates spread over two years, codes over every kind the ledger knows.
std::unique_ptr<BudgetDatabase> fullDatabase() {
  auto db = std::make_unique<BudgetDatabase>();
  // The balance, forecast and group-chart benchmarks pass db->groupNames, so the names are set up
  // here before any ledger is filled.
  resetGroupNames(db->groupNames);
  for (const LedgerKind kind : kAllLedgers) {
    Ledger& ledger = db->period.ledger(kind);
    // Each ledger in kAllLedgers gets kLedgerCapacity rows, which fills it to the limit.
    for (int i = 0; i < kLedgerCapacity; ++i) {
      LedgerEntry row;
      // Day 1 + i % 28 is valid in every month. The month advances every 28 rows and the year
      // alternates row by row: i = 30 gives day 3, month 2, 2010, and i = 31 gives day 4, month 2,
      // 2011.
      row.date = common::makeDateText(1 + i % 28, 1 + (i / 28) % 12, 2010 + i % 2, '-');
      // The prime 7919 scatters amounts over 0.00 to 999.99. For example, i = 1 gives 79.19, and i
      // = 13 gives 102947 % 100000 = 2947, so 29.47. The largest product, 3998 * 7919, stays well
      // inside int.
      row.amount = 0.01 * ((i * 7919) % 100000);
      // Only Rozchod, Planowanie, Dlugi and the kinds from Ror1 on are given a code here; any
      // other kind keeps the code LedgerEntry starts with.
      if (kind == LedgerKind::Rozchod) row.code = groupCodeFromIndex(i % kUserGroupCount);
      if (kind == LedgerKind::Planowanie) row.code = static_cast<std::uint8_t>(1 + i % 61);
      if (kind == LedgerKind::Dlugi) row.code = static_cast<std::uint8_t>(1 + i % kDebtKindCount);
      // This relies on the enum order: every kind declared at or after Ror1 takes a bank operation
      // code, cycling from 1 to kBankOperationCount.
      if (kind >= LedgerKind::Ror1)
        row.code = static_cast<std::uint8_t>(1 + i % kBankOperationCount);
      ledger.append(row);
    }
  }
  return db;
}

void BM_ComputeBudgetStatus(benchmark::State& state) {
  // The database is built once, before the timed loop, so only the computation is measured.
  const auto db = fullDatabase();
  for (auto _ : state) {
    // DoNotOptimize keeps the unused result from being optimized away. "30-06-2011" lies inside
    // the 2010 to 2011 span of the rows.
    benchmark::DoNotOptimize(ComputeBudgetStatus(db->period, "30-06-2011"));
  }
}
BENCHMARK(BM_ComputeBudgetStatus)->Unit(benchmark::kMicrosecond);

void BM_BalanceTotalSorted(benchmark::State& state) {
  const auto db = fullDatabase();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTotalBalance(db->period, db->groupNames, GroupOrder::Rosnaco));
  }
}
BENCHMARK(BM_BalanceTotalSorted)->Unit(benchmark::kMicrosecond);

void BM_BalanceRange(benchmark::State& state) {
  const auto db = fullDatabase();
  // Rows run from January 2010 to December 2011, so some fall before and after this range and the
  // range has rows to exclude.
  const DateRange range{"01-03-2010", "31-10-2011"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeRangeBalance(db->period, db->groupNames, range,
                                                 RangeKind::DateRange, GroupOrder::Malejaco));
  }
}
BENCHMARK(BM_BalanceRange)->Unit(benchmark::kMicrosecond);

void BM_ForecastTotalSorted(benchmark::State& state) {
  const auto db = fullDatabase();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTotalForecast(db->period, db->groupNames, GroupOrder::Rosnaco));
  }
}
BENCHMARK(BM_ForecastTotalSorted)->Unit(benchmark::kMicrosecond);

void BM_ForecastRange(benchmark::State& state) {
  const auto db = fullDatabase();
  const DateRange range{"01-03-2010", "31-10-2011"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeRangeForecast(db->period, db->groupNames, range,
                                                  RangeKind::DateRange, GroupOrder::Grupami));
  }
}
BENCHMARK(BM_ForecastRange)->Unit(benchmark::kMicrosecond);

}  // namespace

// The charts compute their series and where everything lands when their
// window is shown: both are measured together.
constexpr SeriesFlags kAllSeries = {true, true, true};

void BM_MonthChart(benchmark::State& state) {
  const auto db = fullDatabase();
  const DateRange month{"01-03-2011", "31-03-2011"};
  for (auto _ : state) {
    // The chart is recomputed and then drawn in every iteration, so one timing covers both steps.
    const TimeChart chart = computeMonthChart(db->period, month, kAllSeries);
    benchmark::DoNotOptimize(drawTimeChart(chart, kAllSeries, true, ','));
  }
}
BENCHMARK(BM_MonthChart)->Unit(benchmark::kMicrosecond);

void BM_YearChart(benchmark::State& state) {
  const auto db = fullDatabase();
  const DateRange year{"01-01-2011", "31-12-2011"};
  for (auto _ : state) {
    const TimeChart chart = computeYearChart(db->period, year, kAllSeries);
    benchmark::DoNotOptimize(drawTimeChart(chart, kAllSeries, true, ','));
  }
}
BENCHMARK(BM_YearChart)->Unit(benchmark::kMicrosecond);

void BM_BalanceChart(benchmark::State& state) {
  const auto db = fullDatabase();
  const DateRange range{"01-03-2010", "31-10-2011"};
  for (auto _ : state) {
    const GroupChart chart = computeBalanceChart(db->period, db->groupNames, range);
    // Both the table text and the drawing of the same chart go through DoNotOptimize, so neither
    // call can drop out of the timed work.
    benchmark::DoNotOptimize(groupChartTable(chart, ','));
    benchmark::DoNotOptimize(drawGroupChart(chart, 0, true, ','));
  }
}
BENCHMARK(BM_BalanceChart)->Unit(benchmark::kMicrosecond);

void BM_ForecastChart(benchmark::State& state) {
  const auto db = fullDatabase();
  const DateRange range{"01-03-2010", "31-10-2011"};
  for (auto _ : state) {
    const GroupChart chart = computeForecastChart(db->period, db->groupNames, range);
    benchmark::DoNotOptimize(groupChartTable(chart, ','));
    benchmark::DoNotOptimize(drawGroupChart(chart, 1, true, ','));
  }
}
BENCHMARK(BM_ForecastChart)->Unit(benchmark::kMicrosecond);
