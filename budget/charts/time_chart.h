#pragma once
// The month chart (one value per day) and the year chart (one value per
// month) of expenses, income and planned expenses, with the scale maximum
// and the texts around the chart.

#include <array>
#include <string>

#include "budget/analysis/date_ranges.h"
#include "budget/charts/chart_options.h"
#include "budget/data/database.h"

namespace budget {

inline constexpr int kChartPositions = 31;

// Position n (1..31: a day or a month) is element n - 1.
using ChartValues = std::array<double, kChartPositions>;
using SeriesFlags = std::array<bool, kChartSeriesCount>;

struct TimeChart {
  bool yearly = false;
  int positions = kChartPositions;  // N: 31 for a month chart (whatever the month), 12 for a year
  int step = 18;                    // pixels between positions: 18 (month) or 48 (year)
  std::array<ChartValues, kChartSeriesCount> series{};
  double maximum = 0.0;  // M: the largest value of the ticked series, at least 0
  std::string title;     // Windows-1250
  std::string axisText;
  std::string caption;

  const ChartValues& values(ChartSeries which) const {
    return series[static_cast<std::size_t>(which)];
  }
};

// The number of days the month chart counts: 30 for April, June, September
// and November, 29 or 28 for February (29 in every year divisible by 4), 31
// otherwise.
int chartDaysInMonth(int month, int year);

// The month chart of the month of span.from: every expense, income and
// planned row (done rows left out) dated on a day of that month adds to its
// day. Only the ticked series count towards the maximum.
TimeChart computeMonthChart(const PeriodData& period, const DateRange& span,
                            const SeriesFlags& ticked);

// The year chart of the year of span.from, summed by month; rows whose date
// cannot be read are left out.
TimeChart computeYearChart(const PeriodData& period, const DateRange& span,
                           const SeriesFlags& ticked);

inline constexpr int kValueLabelCount = 11;

// The vertical labels from the top (y = 30) down to the zero line (y = 330).
// They live for the run: a chart without data keeps the previous chart's
// labels, the first ones reading "100,00" … "10,00", and the bottom one
// always reads "0,00" (each with the system decimal separator).
class ValueLabels {
 public:
  explicit ValueLabels(char decimalSeparator);
  // M, 0.9 M, … 0.1 M ("0.00"); nothing changes when M <= 0.
  void update(double maximum);
  const std::array<std::string, kValueLabelCount>& texts() const { return texts_; }

 private:
  char decimalSeparator_;
  std::array<std::string, kValueLabelCount> texts_;
};

}  // namespace budget
