/*
 * Maps month numbers to Polish long month names as Windows-1250 text and reads period names back
 * into a month and a year, so that the next period's name can be proposed. nextPeriodName relies
 * on monthOfPeriod. It splits off a trailing four-digit year or, for a bare month name, takes the
 * year from the period's creation date.
 */
#include "budget/mainwin/month_names.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/polish_case.h"

namespace budget {
namespace {

constexpr std::array<std::string_view, 12> kLongMonthNames = {
    "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
    "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień",
};

// Only spaces are stripped: "  maj 2011 " gives "maj 2011", and an all-space text gives an empty
// view.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// 1..12 for a long month name in any letter case, else 0.
int monthOfName(std::string_view name) {
  // Both sides are upper-cased with Polish rules, so "MARZEC" finds 3. The name is compared as
  // Windows-1250 text, which is what longMonthName returns.
  const std::string wanted = common::upperPolish(name);
  for (int month = 1; month <= 12; ++month) {
    if (common::upperPolish(longMonthName(month)) == wanted) return month;
  }
  return 0;
}

std::optional<int> yearOf(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  int year = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    year = year * 10 + (c - '0');
  }
  return year;
}

// The month and year a period's name stands for, when it stands for one.
std::optional<common::CivilDate> monthOfPeriod(std::string_view name,
                                               std::string_view createdDate) {
  name = trimmed(name);
  // The last blank splits off the year, so "maj 2011" gives month 5 of 2011. When the tail is not
  // four digits the name is rejected and not retried as a bare month.
  const auto blank = name.rfind(' ');
  if (blank != std::string_view::npos) {
    const int month = monthOfName(trimmed(name.substr(0, blank)));
    const auto year = yearOf(name.substr(blank + 1));
    if (month == 0 || !year) return std::nullopt;
    return common::CivilDate{*year, month, 1};
  }
  const int month = monthOfName(name);
  const auto created = common::splitDateText(createdDate);
  if (month == 0 || !created) return std::nullopt;
  return common::CivilDate{created->year, month, 1};
}

}  // namespace

std::string longMonthName(int month) {
  if (month < 1 || month > 12) return {};
  return common::cp(kLongMonthNames[static_cast<std::size_t>(month - 1)]);
}

std::string monthPeriodName(common::CivilDate day) { return longMonthName(day.month); }

std::string monthYearPeriodName(common::CivilDate day) {
  return longMonthName(day.month) + " " + std::to_string(day.year);
}

std::string nextPeriodName(std::string_view lastName, std::string_view lastCreatedDate,
                           common::CivilDate today) {
  const auto last = monthOfPeriod(lastName, lastCreatedDate);
  if (!last) return monthYearPeriodName(today);
  // December rolls over to January of the following year.
  if (last->month == 12) return monthYearPeriodName({last->year + 1, 1, 1});
  return monthYearPeriodName({last->year, last->month + 1, 1});
}

}  // namespace budget
