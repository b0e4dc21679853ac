#pragma once
// The options of the "Wykresy" tab: which of the four charts to draw, the
// month and year chosen for the month and year charts, the colour of each
// series, and the span a chart covers when "Rysuj" is pressed.

#include <array>
#include <string>
#include <string_view>

#include "budget/analysis/date_ranges.h"
#include "common/formats.h"

namespace budget {

// The four radio buttons: "Wykres miesięczny", "Wykres roczny", "Wykres
// bilansu" and "Wykres prognozy".
enum class ChartKind { Month, Year, Balance, Forecast };

// The three series of the month and year charts, in drawing order.
enum class ChartSeries { Expenses, Income, Planned };
inline constexpr int kChartSeriesCount = 3;

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr int kColourListSize = 8;

// The colour lists' items (Windows-1250): "(Domyślny)", "Czerwony", …
// "Purpurowy".
std::array<std::string, kColourListSize> colourListItems();

// The colour a series takes for a colour-list item; item 0 "(Domyślny)" (or
// an item outside the list) gives the series' own colour: red for expenses,
// blue for income, green for planned expenses.
Rgb seriesColour(ChartSeries series, int item);

// The date fields of the balance and forecast charts, as typed.
struct ChartDateFields {
  std::string balanceFrom;   // wod
  std::string balanceTo;     // wdo
  std::string forecastFrom;  // wod2
  std::string forecastTo;    // wdo2
};

class ChartOptions {
 public:
  ChartKind kind() const { return kind_; }
  // A radio button was clicked.
  void choose(ChartKind kind) { kind_ = kind; }
  // The series boxes and colour lists apply to the month and year charts only.
  bool seriesEditable() const { return kind_ == ChartKind::Month || kind_ == ChartKind::Year; }

  // The first showing of the tab in a run: the month and year lists take the
  // current month and year, the date fields today's date, and the year chart
  // is selected. False (and nothing changes) after the first time.
  bool initialise(const common::Formats& formats);

  // The month list, the year list of the month chart and the year list of
  // the year chart changed; each selects its chart.
  void selectMonth(int monthIndex, char dateSeparator);
  void selectMonthYear(int yearIndex, char dateSeparator);
  void selectYear(int yearIndex);

  // The list items to show (0-based), read from the hidden fields.
  int monthIndex(const common::Formats& formats) const;
  int monthYearIndex(const common::Formats& formats) const;
  int yearIndex(const common::Formats& formats) const;

  // The hidden fields: mc "MM-RRRR" (with the date separator) and rk "RRRR".
  const std::string& mc() const { return month_.text(); }
  const std::string& rk() const { return year_.text(); }

  ChartDateFields dates;

  // chartFrom and chartTo for the selected chart: the 1st to the 31st of the
  // month, 1 January to 31 December of the year, or the date fields; each
  // date that cannot be read becomes today, and a reversed span stays
  // reversed.
  DateRange span(const common::Formats& formats) const;

 private:
  ChartKind kind_ = ChartKind::Month;
  MonthChoice month_;
  YearChoice year_;
  bool initialised_ = false;
};

}  // namespace budget
