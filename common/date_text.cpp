/*
 * Checks, builds and compares dates written as "DD?MM?YYYY", where the separators at offsets 2 and
 * 5 are not checked. isDateText checks the digit positions only, isExistingDate adds calendar
 * limits, and splitDateText reads the three numbers. Normalizing rewrites the separators to the
 * configured one, and todayText and makeDateText build new texts. compareDateText orders dates by
 * year, month and day.
 */
#include "common/date_text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace common {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits only, no sign. Parts are at most four digits, so the value cannot overflow.
std::optional<int> parseNumber(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int value = 0;
  for (const char c : part) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// substr past the end would throw, so a text that is too short gives an empty part, which
// parseNumber rejects.
std::string_view part(std::string_view text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string_view{};
}

// Pads with zeros but never cuts: year 12345 stays five digits.
std::string padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

// Any separator passes, so "01.02.2024" and "01-02-2024" are both date texts.
bool isDateText(std::string_view text) {
  if (text.size() != 10) return false;
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

DateText normalizeDateOrEmpty(std::string_view text, char dateSeparator) {
  if (!isDateText(text)) return {};
  std::string date(text);
  date[2] = dateSeparator;
  date[5] = dateSeparator;
  return DateText(date);
}

DateText normalizeDateOrToday(std::string_view text, const Formats& formats) {
  return isDateText(text) ? normalizeDateOrEmpty(text, formats.dateSeparator())
                          : todayText(formats);
}

// Length and separators are not checked here. "00" is read as a day or month of 0.
std::optional<CivilDate> splitDateText(std::string_view text) {
  const auto day = parseNumber(part(text, 0, 2));
  const auto month = parseNumber(part(text, 3, 2));
  const auto year = parseNumber(part(text, 6, 4));
  if (!day || !month || !year) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

bool isExistingDate(std::string_view text) {
  if (!isDateText(text)) return false;
  // isDateText guarantees the digits, so splitting cannot fail.
  const CivilDate date = *splitDateText(text);
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return false;
  // For example, 1900 is not a leap year and 2000 is, so 29.02.1900 is rejected.
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return date.day <= kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
}

bool acceptDateText(std::string_view text, MessageDialogs& messages) {
  const bool anyDigit = std::any_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  // A text without digits, such as blankDateText's, counts as no date and is accepted.
  if (!anyDigit || isExistingDate(text)) return true;
  messages.showInfo("Niepoprawna data", "Uwaga");
  return false;
}

DateOrder compareDateText(std::string_view a, std::string_view b) {
  const auto first = splitDateText(a);
  const auto second = splitDateText(b);
  if (!first || !second) return DateOrder::Invalid;
  // 05.03.2024 gives the key 20240305, so comparing keys orders dates by year, month, then day.
  const auto key = [](const CivilDate& d) { return d.year * 10000 + d.month * 100 + d.day; };
  if (key(*first) < key(*second)) return DateOrder::Earlier;
  if (key(*first) == key(*second)) return DateOrder::Same;
  return DateOrder::Later;
}

DateText makeDateText(int day, int month, int year, char dateSeparator) {
  const std::string text =
      padded(day, 2) + dateSeparator + padded(month, 2) + dateSeparator + padded(year, 4);
  return DateText(text);
}

DateText todayText(const Formats& formats) {
  const CivilDate today = formats.today();
  return makeDateText(today.day, today.month, today.year, formats.dateSeparator());
}

DateText blankDateText(char dateSeparator) {
  // Spaces stand in the digit positions, keeping the ten-character layout.
  const std::string text = std::string("  ") + dateSeparator + "  " + dateSeparator + "    ";
  return DateText(text);
}

}  // namespace common
