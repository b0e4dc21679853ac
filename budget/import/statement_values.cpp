/*
 * Reads dates and amounts out of bank-file fields strictly. Helper functions first strip blanks
 * (space, tab and byte 0xA0), a trailing time and a trailing currency. dateFieldShape classifies a
 * field's layout. readStatementDate checks that layout against the order asked for and builds the
 * date through statementDate. readStatementAmount splits off the sign, group marks and fraction,
 * then hands a comma-decimal form to common::readAmount. decimalMarkShown lets a caller judge a
 * column's decimal mark from its fields.
 */
#include "budget/import/statement_values.h"

#include <cctype>
#include <string>

#include "common/amount.h"

namespace budget {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDateSeparator(char c) { return c == '-' || c == '.' || c == '/'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Assumes every character is a digit, so callers check with allDigits or dateFieldShape first;
// they pass at most four digits.
int digitsValue(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

// The empty text counts as not all digits, so an empty group, integer or fraction is refused.
bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// The date part of a field: up to the first blank.
std::string_view datePart(std::string_view field) {
  field = trimmed(field);
  // A 'T' also ends the date, so a timestamp like yyyy-mm-ddThh:mm keeps only its date part.
  const std::size_t blank = field.find_first_of(" \tT");
  return blank == std::string_view::npos ? field : field.substr(0, blank);
}

// The number of a field without blanks and a currency named after it.
std::string numberPart(std::string_view field) {
  field = trimmed(field);
  // A currency code ("PLN") or "zł" after the number; any other letter
  // leaves the field unreadable.
  std::size_t letters = 0;
  while (letters < field.size() && std::isupper(static_cast<unsigned char>(field[field.size() - 1 - letters]))) {
    ++letters;
  }
  // Only exactly three trailing capitals are cut; two or four stay in the text and later fail the
  // caller's digit checks.
  if (letters == 3) field.remove_suffix(3);
  else if (field.ends_with("z\xB3") || field.ends_with("Z\xA3")) field.remove_suffix(2);
  std::string number;
  for (const char c : field) {
    if (!isBlank(c)) number.push_back(c);
  }
  return number;
}

}  // namespace

std::optional<common::DateText> statementDate(int day, int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Years outside 1900..2999 are refused along with impossible days. For example, 1900 divides by
  // 100 and not by 400, so its February keeps 28 days and day 29 gives nothing.
  if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > last) return std::nullopt;
  return common::makeDateText(day, month, year, '-');
}

std::optional<DateFieldOrder> dateFieldShape(std::string_view field) {
  const std::string_view date = datePart(field);
  // Both accepted shapes are exactly ten characters long, and both separators must be the same
  // character, so yyyy-mm/dd is refused.
  if (date.size() != 10) return std::nullopt;
  if (allDigits(date.substr(0, 4)) && isDateSeparator(date[4]) && allDigits(date.substr(5, 2)) &&
      date[7] == date[4] && allDigits(date.substr(8, 2))) {
    return DateFieldOrder::YearMonthDay;
  }
  if (allDigits(date.substr(0, 2)) && isDateSeparator(date[2]) && allDigits(date.substr(3, 2)) &&
      date[5] == date[2] && allDigits(date.substr(6, 4))) {
    return DateFieldOrder::DayMonthYear;
  }
  return std::nullopt;
}

std::optional<common::DateText> readStatementDate(std::string_view field, DateFieldOrder order) {
  const auto shape = dateFieldShape(field);
  if (!shape) return std::nullopt;
  const std::string_view date = datePart(field);
  if (order == DateFieldOrder::YearMonthDay) {
    // A year-first field is read only under YearMonthDay, and a year-last field only under the
    // other two orders.
    if (*shape != DateFieldOrder::YearMonthDay) return std::nullopt;
    return statementDate(digitsValue(date.substr(8, 2)), digitsValue(date.substr(5, 2)),
                         digitsValue(date.substr(0, 4)));
  }
  if (*shape == DateFieldOrder::YearMonthDay) return std::nullopt;
  const int first = digitsValue(date.substr(0, 2));
  const int second = digitsValue(date.substr(3, 2));
  const int year = digitsValue(date.substr(6, 4));
  // Day-month and month-day fields share one shape, so the requested order alone decides which
  // part is the day: with MonthDayYear, 03.04.yyyy gives day 4 of month 3.
  return order == DateFieldOrder::DayMonthYear ? statementDate(first, second, year)
                                               : statementDate(second, first, year);
}

std::optional<double> readStatementAmount(std::string_view field, char decimalMark) {
  std::string number = numberPart(field);
  if (number.empty()) return std::nullopt;
  bool negative = false;
  // Only one leading sign is taken; a sign anywhere else fails the digit checks.
  if (number.front() == '-' || number.front() == '+') {
    negative = number.front() == '-';
    number.erase(0, 1);
  }
  // With a decimal comma, "1.234,50" splits into integer "1.234" and fraction "50". Its groups "1"
  // and "234" pass, so readAmount gets "1234,50".
  const char groupMark = decimalMark == ',' ? '.' : ',';
  const std::size_t decimal = number.find(decimalMark);
  std::string integer = number.substr(0, decimal);
  const std::string fraction = decimal == std::string::npos ? "" : number.substr(decimal + 1);
  // Group marks only between groups of exactly three digits, so that "12.50"
  // read with a decimal comma is refused rather than taken as 1250.
  if (integer.find(groupMark) != std::string::npos) {
    std::string joined;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
      const std::size_t mark = integer.find(groupMark, start);
      const std::string group = integer.substr(start, mark - start);
      // The first group may hold one to three digits and every later group exactly three, so
      // "1,23,456" read with a decimal point is refused at "23".
      if (!allDigits(group) || (!first && group.size() != 3) || (first && group.size() > 3)) {
        return std::nullopt;
      }
      joined += group;
      if (mark == std::string::npos) break;
      start = mark + 1;
    }
    integer = joined;
  }
  // A mark with nothing after it ("12,") leaves an empty fraction, and a lone sign leaves an empty
  // integer; both are refused here.
  if (!allDigits(integer) || (decimal != std::string::npos && !allDigits(fraction))) {
    return std::nullopt;
  }
  // Three or more decimals are refused rather than rounded.
  if (fraction.size() > 2) return std::nullopt;
  const auto value = common::readAmount(fraction.empty() ? integer : integer + "," + fraction);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

char decimalMarkShown(std::string_view field) {
  const std::string number = numberPart(field);
  const std::size_t mark = number.find_last_of(",.");
  // No mark at all, or a mark in first place (",50"), shows nothing.
  if (mark == std::string::npos || mark == 0) return 0;
  const std::size_t decimals = number.size() - mark - 1;
  // One or two digits after the last mark count as decimals. Three digits, as in "1.234", could be
  // a group and give 0.
  if (decimals < 1 || decimals > 2 || !allDigits(number.substr(mark + 1))) return 0;
  // The mark must follow a digit, so "-,5" shows nothing.
  if (!isDigit(number[mark - 1])) return 0;
  return number[mark];
}

}  // namespace budget
