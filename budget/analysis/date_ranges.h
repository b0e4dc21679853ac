#pragma once
// The spans of the dated balance and forecast, and what the year, month and
// range dialogs keep between showings and write when confirmed.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/date_text.h"
#include "common/formats.h"

namespace budget {

using common::DateText;

// Which dialog produced a span; it sets the caption of the dated view.
enum class RangeKind { Year, Month, DateRange };

// A span of days, both bounds inclusive.
struct DateRange {
  DateText from;
  DateText to;
};

// True when from <= date <= to; an unreadable date is never in range.
bool inRange(std::string_view date, const DateRange& range);

// year * 10000 + month * 100 + day, the order compareDateText uses; none for
// a date that cannot be read.
std::optional<int> dateKey(std::string_view date);

// inRange with the bounds read once, for tests over whole ledgers.
class RangeTest {
 public:
  explicit RangeTest(const DateRange& range);
  bool contains(std::string_view date) const;

 private:
  std::optional<int> from_;
  std::optional<int> to_;
};

inline constexpr int kFirstListYear = 1980;
inline constexpr int kLastListYear = 2030;
inline constexpr int kYearListSize = kLastListYear - kFirstListYear + 1;

// The year list "1980" … "2030"; item i stands for the year 1980 + i.
std::array<std::string, kYearListSize> yearListItems();

// The twelve month names (Windows-1250), "Styczeń" first.
std::array<std::string, 12> monthListItems();

// The list item of a year; years outside the list give the nearest end.
int yearListIndex(int year);

// What a year dialog remembers: the chosen year as four digits.
class YearChoice {
 public:
  // On showing: the item to select (the remembered year, else the current
  // one); the list-change step then runs with it.
  int indexToShow(const common::Formats& formats) const;
  // The list changed to item index.
  void select(int index);
  // The span written on a confirmed close: 1 January to 31 December.
  DateRange confirmed(const common::Formats& formats) const;
  const std::string& text() const { return od_; }

 private:
  std::string od_;  // "RRRR"
};

// What a month dialog remembers: month, date separator, year ("MM-RRRR").
class MonthChoice {
 public:
  struct Indexes {
    int month;  // 0 = "Styczeń"
    int year;   // item of the year list
  };
  // On showing: the items to select, each from the remembered text when it
  // reads as a number, else from today.
  Indexes indexesToShow(const common::Formats& formats) const;
  void selectMonth(int monthIndex, char dateSeparator);
  void selectYear(int yearIndex, char dateSeparator);
  // The 1st to the 31st of the month: day 31 follows every real day of any
  // month and precedes the 1st of the next, so the whole month is covered.
  DateRange confirmed(const common::Formats& formats) const;
  const std::string& text() const { return od_; }

 private:
  std::string od_;
};

// The span of a confirmed range dialog: each field resolved (blank or
// incomplete gives today), exchanged when from lies after to.
DateRange confirmedRange(std::string_view fromField, std::string_view toField,
                         const common::Formats& formats);

}  // namespace budget
