#pragma once
// Dates and amounts as bank files write them, read strictly: a value that
// cannot be read exactly is refused, never guessed.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/date_text.h"

namespace budget {

enum class DateFieldOrder : std::uint8_t { DayMonthYear, MonthDayYear, YearMonthDay };

// A calendar date that exists, as DateText with "-"; nothing otherwise.
std::optional<common::DateText> statementDate(int day, int month, int year);

// A date field: two-digit day and month and a four-digit year in the given
// order, separated by "-", "." or "/"; a time after a blank is ignored.
std::optional<common::DateText> readStatementDate(std::string_view field, DateFieldOrder order);

// The order a date field is written in, when it looks like a date at all:
// a four-digit year first is YearMonthDay, else DayMonthYear (the month and
// the day are told apart over a whole column by the caller).
std::optional<DateFieldOrder> dateFieldShape(std::string_view field);

// A signed amount with the given decimal mark: blanks, a currency after the
// number and the other mark between groups of three digits are allowed
// ("-1 234,50 PLN", "1.234,50"); the empty field and anything else give nothing.
std::optional<double> readStatementAmount(std::string_view field, char decimalMark);

// The decimal mark an amount field shows ("," or "."), or 0 when it shows none.
char decimalMarkShown(std::string_view field);

}  // namespace budget
