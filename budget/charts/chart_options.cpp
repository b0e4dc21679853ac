/*
 * ChartOptions records the chosen chart and holds the month and year choices. Each select call
 * updates its choice and switches kind_ to that chart, so the list touched last decides which
 * chart is drawn. span() takes the month and year charts' ranges from their choices and the
 * balance and forecast ranges from the typed date fields. The colour helpers map colour-list items
 * to RGB values.
 */
#include "budget/charts/chart_options.h"

#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kPurple{128, 0, 128};

// In ChartSeries order: expenses red, income blue, planned expenses green.
constexpr std::array<Rgb, kChartSeriesCount> kSeriesDefaults = {kRed, kBlue, kGreen};
// Indices line up with colourListItems(), so item 3 "Zielony" maps to green.
constexpr std::array<Rgb, kColourListSize> kListColours = {kRed,  kRed,   kBlue,   kGreen,
                                                           kGrey, kBlack, kYellow, kPurple};

}  // namespace

std::array<std::string, kColourListSize> colourListItems() {
  // Only the items with Polish letters go through common::cp; the rest are plain ASCII.
  return {common::cp("(Domyślny)"), "Czerwony", "Niebieski", "Zielony", "Szary", "Czarny",
          common::cp("Żółty"),      "Purpurowy"};
}

Rgb seriesColour(ChartSeries series, int item) {
  // For example, item 3 gives green for any series, while item 0, −1 or 8 gives the series'
  // default.
  if (item <= 0 || item >= kColourListSize) {
    return kSeriesDefaults[static_cast<std::size_t>(series)];
  }
  return kListColours[static_cast<std::size_t>(item)];
}

bool ChartOptions::initialise(const common::Formats& formats) {
  // Only the first call in a run fills in the fields; later calls leave what the user has set.
  if (initialised_) return false;
  initialised_ = true;
  const std::string today = common::todayText(formats).str();
  dates = {today, today, today, today};
  const char separator = formats.dateSeparator();
  // The year chart is selected last, so kind_ ends at Year after initialisation.
  selectMonth(monthIndex(formats), separator);
  selectMonthYear(monthYearIndex(formats), separator);
  selectYear(yearIndex(formats));
  return true;
}

void ChartOptions::selectMonth(int monthIndex, char dateSeparator) {
  month_.selectMonth(monthIndex, dateSeparator);
  kind_ = ChartKind::Month;
}

void ChartOptions::selectMonthYear(int yearIndex, char dateSeparator) {
  month_.selectYear(yearIndex, dateSeparator);
  kind_ = ChartKind::Month;
}

void ChartOptions::selectYear(int yearIndex) {
  year_.select(yearIndex);
  kind_ = ChartKind::Year;
}

int ChartOptions::monthIndex(const common::Formats& formats) const {
  return month_.indexesToShow(formats).month;
}

int ChartOptions::monthYearIndex(const common::Formats& formats) const {
  return month_.indexesToShow(formats).year;
}

int ChartOptions::yearIndex(const common::Formats& formats) const {
  return year_.indexToShow(formats);
}

DateRange ChartOptions::span(const common::Formats& formats) const {
  // A date that cannot be read becomes today's date.
  const auto resolved = [&formats](std::string_view text) {
    return common::normalizeDateOrToday(text, formats);
  };
  switch (kind_) {
    case ChartKind::Month:
      return month_.confirmed(formats);
    case ChartKind::Year:
      return year_.confirmed(formats);
    case ChartKind::Balance:
      return {resolved(dates.balanceFrom), resolved(dates.balanceTo)};
    case ChartKind::Forecast:
      // Forecast leaves the switch and is handled by the return below, so every kind returns a
      // range.
      break;
  }
  return {resolved(dates.forecastFrom), resolved(dates.forecastTo)};
}

}  // namespace budget
