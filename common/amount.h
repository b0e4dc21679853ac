#pragma once
// Typed amounts in and formatted amounts out.

#include <string>
#include <string_view>

namespace common {

// Reads a typed amount: digits, then at most two decimals after "." or ",".
// Any other character before the separator (blank, minus, letter) gives 0;
// after it, non-digits among the two decimals are skipped and the rest of the
// text is ignored. Never negative, never fails.
double parseAmount(std::string_view text);

// The amount with two decimals and the given decimal separator, no
// thousands separator ("0.00" pattern).
std::string formatAmount(double amount, char decimalSeparator);

}  // namespace common
