#pragma once
// The month chart (one value per day) and the year chart (one value per
// month) of expenses, income and planned expenses, with the scale maximum
// and the texts around the chart.

#include <array>
#include <string>

#include "budget/analysis/date_ranges.h"
#include "budget/charts/chart_scale.h"
#include "budget/charts/chart_options.h"
#include "budget/data/database.h"

namespace budget {

inline constexpr int kChartPositions = 31;

// Position n (1..31: a day or a month) is element n - 1.
using ChartValues = std::array<double, kChartPositions>;
using SeriesFlags = std::array<bool, kChartSeriesCount>;

struct TimeChart {
  bool yearly = false;
  int positions = kChartPositions;  // N: the month's days, or 12 for a year
  int step = 18;                    // pixels between positions: 18 (month) or 48 (year)
  std::array<ChartValues, kChartSeriesCount> series{};
  double maximum = 0.0;  // M: the largest value of the ticked series, at least 0
  ChartScale scale;      // from 0 past M; no steps when M is 0
  std::string title;     // Windows-1250
  std::string axisText;
  std::string caption;

  const ChartValues& values(ChartSeries which) const {
    return series[static_cast<std::size_t>(which)];
  }
  // The sum of a series over the chart's positions.
  double total(ChartSeries which) const;
};

// The number of days the month chart counts: 30 for April, June, September
// and November, 29 or 28 for February (29 in every year divisible by 4), 31
// otherwise.
int chartDaysInMonth(int month, int year);

// The month chart of the month of span.from, one position per day of the
// month: every expense, income and planned row (done rows left out) dated on
// a day of that month adds to its day. Only the ticked series count towards
// the maximum.
TimeChart computeMonthChart(const PeriodData& period, const DateRange& span,
                            const SeriesFlags& ticked);

// The year chart of the year of span.from, summed by month; rows whose date
// cannot be read are left out.
TimeChart computeYearChart(const PeriodData& period, const DateRange& span,
                           const SeriesFlags& ticked);

}  // namespace budget
