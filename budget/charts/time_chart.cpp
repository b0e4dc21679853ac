/*
 * Builds the month and year charts of the three series (expenses, income and planned expenses)
 * from the period's ledgers. Each builder first sets the texts that remain even when span.from
 * cannot be read. It then adds every row to a position through a placing lambda passed to addRows.
 * Last, it takes the maximum over the ticked series only and derives the scale from it.
 * TimeChart::total sums one series over the positions the chart uses.
 */
#include "budget/charts/time_chart.h"

#include <algorithm>

#include "common/cp1250.h"

namespace budget {
namespace {

// values(which) indexes series by the ChartSeries value, so this order decides which ledger feeds
// each series.
constexpr std::array<LedgerKind, kChartSeriesCount> kSeriesLedgers = {
    LedgerKind::Rozchod, LedgerKind::Przychod, LedgerKind::Planowanie};

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// "01  02  03 …": each number followed by the blanks that keep it under its
// position.
std::string axisText(int count, int blanks) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    if (n > 1) text.append(static_cast<std::size_t>(blanks), ' ');
    text += twoDigits(n);
  }
  return text;
}

// Adds every row that counts to the position `place` gives it (1..31, or 0
// for a row that lands nowhere).
template <typename Place>
void addRows(const PeriodData& period, TimeChart& chart, Place place) {
  for (int s = 0; s < kChartSeriesCount; ++s) {
    const LedgerKind kind = kSeriesLedgers[static_cast<std::size_t>(s)];
    ChartValues& values = chart.series[static_cast<std::size_t>(s)];
    for (const LedgerEntry& row : period.ledger(kind)) {
      // Planned rows carrying the done group code are skipped; expense and income rows are never
      // filtered this way.
      if (kind == LedgerKind::Planowanie && row.code == kDoneGroupCode) continue;
      const int position = place(row);
      // Position 0 means the row falls outside the chart; position n goes to element n - 1.
      if (position > 0) values[static_cast<std::size_t>(position - 1)] += row.amount;
    }
  }
}

double scaleMaximum(const TimeChart& chart, const SeriesFlags& ticked) {
  double maximum = 0.0;
  for (int s = 0; s < kChartSeriesCount; ++s) {
    if (!ticked[static_cast<std::size_t>(s)]) continue;
    const ChartValues& values = chart.series[static_cast<std::size_t>(s)];
    // Only the first chart.positions elements count, so days 29 to 31 of a short month stay out.
    // Starting from 0 keeps the result at least 0, even when no series is ticked.
    maximum =
        std::max(maximum, *std::max_element(values.begin(), values.begin() + chart.positions));
  }
  return maximum;
}

}  // namespace

int chartDaysInMonth(int month, int year) {
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return 31;
}

// A row lands on day d when its date compares equal to day d of the month,
// that is when its key (year·10000 + month·100 + day) is the month's base
// plus d: one lookup per row instead of a comparison with every day.
TimeChart computeMonthChart(const PeriodData& period, const DateRange& span,
                            const SeriesFlags& ticked) {
  TimeChart chart;
  chart.caption = common::cp("Oś pozioma: kolejne dni analizowanego miesiąca");
  const auto from = common::splitDateText(span.from);
  // Set before the date check so that an unreadable span.from still leaves 31 axis numbers.
  chart.axisText = axisText(kChartPositions, 2);
  // An unreadable start date returns a chart with no title, all values zero and a maximum of 0.
  if (!from) return chart;
  const std::string_view fromText = span.from.view();
  chart.title = common::cp("Zestawienie miesięczne danych za miesiąc: ") +
                std::string(fromText.substr(3, 2)) + "." + std::string(fromText.substr(6, 4));
  // Example: March 2024 gives base 20240300. A row keyed 20240315 lands on day 15, while one keyed
  // 20240401 gives 101, beyond days, and is dropped.
  const int base = from->year * 10000 + from->month * 100;
  const int days = chartDaysInMonth(from->month, from->year);
  chart.positions = days;
  chart.axisText = axisText(days, 2);
  addRows(period, chart, [base, days](const LedgerEntry& row) {
    const std::optional<int> key = dateKey(row.date);
    // A row whose date yields no key gets 0 and lands nowhere.
    const int day = key ? *key - base : 0;
    return day >= 1 && day <= days ? day : 0;
  });
  chart.maximum = scaleMaximum(chart, ticked);
  chart.scale = niceScale(chart.maximum);
  return chart;
}

TimeChart computeYearChart(const PeriodData& period, const DateRange& span,
                           const SeriesFlags& ticked) {
  TimeChart chart;
  chart.yearly = true;
  chart.positions = 12;
  chart.step = 48;
  // Twelve blanks between the numbers match the wider 48-pixel step of the year chart.
  chart.axisText = axisText(12, 12);
  chart.caption = common::cp("Oś pozioma: kolejne miesiące analizowanego roku");
  const auto from = common::splitDateText(span.from);
  if (!from) return chart;
  chart.title = "Zestawienie roczne danych za rok: " + std::string(span.from.view().substr(6, 4));
  const int year = from->year;
  addRows(period, chart, [year](const LedgerEntry& row) {
    const auto date = common::splitDateText(row.date);
    // Rows of other years, and dates whose month lies outside 1 to 12, give 0.
    return date && date->year == year && date->month >= 1 && date->month <= 12 ? date->month : 0;
  });
  chart.maximum = scaleMaximum(chart, ticked);
  chart.scale = niceScale(chart.maximum);
  return chart;
}

double TimeChart::total(ChartSeries which) const {
  const ChartValues& all = values(which);
  double sum = 0.0;
  // Stops at positions, so elements past the month's last day never add in.
  for (int n = 0; n < positions; ++n) sum += all[static_cast<std::size_t>(n)];
  return sum;
}

}  // namespace budget
