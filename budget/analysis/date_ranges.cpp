/*
 * Turns date texts into comparable integer keys and tests them against ranges. It also supports
 * the year and month pickers: their list items, the index to select, and the od_ text that records
 * the choice, which confirmed turns into a normalized range. Out-of-range indexes and years are
 * clamped, not rejected.
 */
#include "budget/analysis/date_ranges.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/cp1250.h"

namespace budget {
namespace {

// Characters from..from+count-1 of a text as a whole number.
std::optional<int> readNumber(std::string_view text, std::size_t from, std::size_t count) {
  // A start past the end, an empty slice or any non-digit gives nothing, and a slice shorter than
  // count is read as far as it goes. For example, readNumber("ab1234", 2, 4) is 1234 and
  // readNumber("12", 1, 4) is 2.
  if (from >= text.size()) return std::nullopt;
  const std::string_view digits = text.substr(from, count);
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Values below 10 get a leading zero, so 3 gives "03".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string yearText(int index) { return std::to_string(kFirstListYear + index); }

}  // namespace

std::optional<int> dateKey(std::string_view date) {
  const std::optional<common::CivilDate> parts = common::splitDateText(date);
  if (!parts) return std::nullopt;
  return parts->year * 10000 + parts->month * 100 + parts->day;
}

bool inRange(std::string_view date, const DateRange& range) {
  return RangeTest(range).contains(date);
}

// Both ends are keyed once here, so contains keys only the tested date; an unreadable end makes
// contains false for every date.
RangeTest::RangeTest(const DateRange& range) : from_(dateKey(range.from)), to_(dateKey(range.to)) {}

bool RangeTest::contains(std::string_view date) const {
  const std::optional<int> key = dateKey(date);
  return key && from_ && to_ && *from_ <= *key && *key <= *to_;
}

std::array<std::string, kYearListSize> yearListItems() {
  std::array<std::string, kYearListSize> items;
  for (int i = 0; i < kYearListSize; ++i) items[static_cast<std::size_t>(i)] = yearText(i);
  return items;
}

std::array<std::string, 12> monthListItems() {
  constexpr std::array<std::string_view, 12> names = {
      "Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
      "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień",
  };
  std::array<std::string, 12> items;
  std::transform(names.begin(), names.end(), items.begin(),
                 [](std::string_view name) { return common::cp(name); });
  return items;
}

int yearListIndex(int year) {
  // A year outside the list is clamped to the first or last listed year, so every year maps to a
  // valid index.
  return std::clamp(year, kFirstListYear, kLastListYear) - kFirstListYear;
}

int YearChoice::indexToShow(const common::Formats& formats) const {
  // The first four characters of od_ are the chosen year; when they do not read as a number,
  // today's year is selected.
  const std::optional<int> remembered = readNumber(od_, 0, 4);
  return yearListIndex(remembered.value_or(formats.today().year));
}

// An out-of-range index is clamped, so after this od_ always names a listed year.
void YearChoice::select(int index) { od_ = yearText(std::clamp(index, 0, kYearListSize - 1)); }

DateRange YearChoice::confirmed(const common::Formats& formats) const {
  // Both ends are built as day.month. followed by od_, then normalized to the program's date
  // format.
  return {common::normalizeDateOrToday("01.01." + od_, formats),
          common::normalizeDateOrToday("31.12." + od_, formats)};
}

MonthChoice::Indexes MonthChoice::indexesToShow(const common::Formats& formats) const {
  const common::CivilDate today = formats.today();
  // od_ is read as a two-digit month, one separator character and a four-digit year; a part that
  // does not read falls back to today's month or year.
  const int year = readNumber(od_, 3, 4).value_or(today.year);
  const int month = readNumber(od_, 0, 2).value_or(today.month);
  return {std::clamp(month, 1, 12) - 1, yearListIndex(year)};
}

void MonthChoice::selectMonth(int monthIndex, char dateSeparator) {
  // The year part is kept as it stands, and it is empty when od_ has three characters or fewer.
  const std::string year = od_.size() > 3 ? od_.substr(3, 4) : std::string{};
  od_ = twoDigits(std::clamp(monthIndex, 0, 11) + 1) + dateSeparator + year;
}

void MonthChoice::selectYear(int yearIndex, char dateSeparator) {
  // substr keeps at most two leading characters, so an empty od_ gives an empty month part.
  const std::string month = od_.substr(0, 2);
  od_ = month + dateSeparator + yearText(std::clamp(yearIndex, 0, kYearListSize - 1));
}

DateRange MonthChoice::confirmed(const common::Formats& formats) const {
  // The month range always runs from day 01 to day 31 of od_, both ends then normalized.
  return {common::normalizeDateOrToday("01." + od_, formats),
          common::normalizeDateOrToday("31." + od_, formats)};
}

DateRange confirmedRange(std::string_view fromField, std::string_view toField,
                         const common::Formats& formats) {
  DateRange range{common::normalizeDateOrToday(fromField, formats),
                  common::normalizeDateOrToday(toField, formats)};
  // Ends given in reverse order are swapped, so the range always runs from the earlier date to the
  // later one.
  if (common::compareDateText(range.from, range.to) == common::DateOrder::Later) {
    std::swap(range.from, range.to);
  }
  return range;
}

}  // namespace budget
