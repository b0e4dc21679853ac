#pragma once
// Dates held as text "dd-mm-yyyy" (DateText): checks, normalisation,
// splitting, comparison and construction. Digits are read by position, so the
// separator characters never matter for comparisons.

#include <optional>
#include <string_view>

#include "common/bounded_text.h"
#include "common/clock.h"
#include "common/formats.h"
#include "common/messages.h"

namespace common {

using DateText = BoundedText<10>;

// What the reader puts into a ledger row whose stored date is empty.
inline constexpr std::string_view kDefaultRowDate = "01-01-2004";

// Result of compareDateText; the values are the ones callers test for.
enum class DateOrder { Earlier = 0, Same = 1, Later = 2, Invalid = 6 };

// True for exactly 10 characters with digits at positions 1-2, 4-5 and 7-10.
bool isDateText(std::string_view text);

// The date with the system separator when isDateText holds, else today.
DateText normalizeDateOrToday(std::string_view text, const Formats& formats);

// The date with the system separator when isDateText holds, else empty.
DateText normalizeDateOrEmpty(std::string_view text, char dateSeparator);

// True for a DateText that names a day of the calendar: a month 1..12, a
// day that month has (29 February only in leap years) and a year from 1.
// What a date field refuses ("31-02-2026", "99-99-9999").
bool isExistingDate(std::string_view text);

// The check of a date field on "OK": a field where no digit was typed
// keeps the meaning its dialog gives it (today, or no date); any other text
// must name a day of the calendar, else "Niepoprawna data" is shown and the
// field is refused, so a half-typed or impossible date is never stored.
bool acceptDateText(std::string_view text, MessageDialogs& messages);

// Day, month and year read from positions 1-2, 4-5 and 7-10; empty when a
// part is not a number.
std::optional<CivilDate> splitDateText(std::string_view text);

// Orders two dates by their digits; Invalid when either cannot be split.
DateOrder compareDateText(std::string_view a, std::string_view b);

// Day and month with a leading zero below 10, the year with leading zeros to
// four digits, joined by the separator and cut to 10 characters.
DateText makeDateText(int day, int month, int year, char dateSeparator);

// Today's date as DateText (the program's dateFormat).
DateText todayText(const Formats& formats);

// What an empty date-mask edit shows: "  -  -    " with the system separator.
DateText blankDateText(char dateSeparator);

}  // namespace common
