#pragma once
// Typed amounts in and formatted amounts out.

#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"

namespace common {

// The longest integer part an amount field takes (leading zeros not counted):
// twelve digits and two decimals stay exact in a double.
inline constexpr int kMaxAmountIntegerDigits = 12;

// Reads a typed amount (Windows-1250): an optional minus sign, digits, and
// decimals after "." or ",", of which the first two count (12,345 is 12.34).
// Blanks (space, tab, no-break space) around the text and between digits of
// the integer part are ignored, so "1 234,50" is 1234.5. An empty or blank
// text is 0. Anything else (letters, a second separator, more than
// kMaxAmountIntegerDigits digits) cannot be read: nullopt, so that it is
// refused rather than changed silently.
std::optional<double> readAmount(std::string_view text);

// readAmount for texts that an amount field has already accepted, or that
// the program formatted itself, so without the digit limit; a text that
// cannot be read counts as 0.
double parseAmount(std::string_view text);

// The check of an amount field on "OK": true when the text can be read;
// otherwise shows "Niepoprawna kwota" (title "Uwaga") and returns false.
bool acceptAmountText(std::string_view text, MessageDialogs& messages);

// The amount with two decimals and the given decimal separator, no
// thousands separator ("0.00" pattern); never cut, however large.
std::string formatAmount(double amount, char decimalSeparator);

// The value with this many decimals after a '.', whatever the process locale
// (the desktop's locale would give printf a decimal comma).
std::string fixedPointText(double value, int decimals);

}  // namespace common
