#include "budget/mainwin/month_names.h"

#include <array>
#include <string_view>

#include "common/cp1250.h"

namespace budget {
namespace {

constexpr std::array<std::string_view, 12> kLongMonthNames = {
    "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
    "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień",
};

}  // namespace

std::string longMonthName(int month) {
  if (month < 1 || month > 12) return {};
  return common::cp(kLongMonthNames[static_cast<std::size_t>(month - 1)]);
}

std::string monthPeriodName(common::CivilDate day) { return longMonthName(day.month); }

std::string monthYearPeriodName(common::CivilDate day) {
  return longMonthName(day.month) + " " + std::to_string(day.year);
}

}  // namespace budget
