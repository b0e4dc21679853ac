#include "common/amount.h"

#include <charconv>
#include <cmath>

namespace common {
namespace {

constexpr char kNoBreakSpace = '\xA0';  // Windows-1250

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == kNoBreakSpace; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The integer part's digits with the blanks between them dropped; nullopt
// for any other character or a blank that does not stand between digits.
std::optional<std::string> integerDigits(std::string_view part) {
  std::string digits;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (isDigit(part[i])) {
      digits += part[i];
    } else if (!isBlank(part[i]) || digits.empty() || i + 1 == part.size()) {
      return std::nullopt;
    }
  }
  return digits;
}

bool tooManyDigits(const std::string& digits) {
  const auto firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) return false;
  return digits.size() - firstSignificant > static_cast<std::size_t>(kMaxAmountIntegerDigits);
}

std::optional<double> readAmountText(std::string_view text, bool limitDigits) {
  text = trimBlanks(text);
  if (text.empty()) return 0.0;
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const auto separator = text.find_first_of(".,");
  const std::string_view decimals =
      separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  const auto digits = integerDigits(text.substr(0, separator));
  if (!digits || (limitDigits && tooManyDigits(*digits))) return std::nullopt;
  for (const char c : decimals) {
    if (!isDigit(c)) return std::nullopt;
  }
  if (digits->empty() && decimals.empty()) return std::nullopt;
  // Grosze are taken without rounding: a third decimal and more are dropped.
  const std::string number =
      (digits->empty() ? "0" : *digits) + "." + std::string(decimals.substr(0, 2)) + "0";
  double value = 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return negative ? -value : value;
}

}  // namespace

std::optional<double> readAmount(std::string_view text) { return readAmountText(text, true); }

// Without the digit limit: a large amount from a file that the program
// formats and reads back (fixed items) keeps its value.
double parseAmount(std::string_view text) { return readAmountText(text, false).value_or(0.0); }

bool acceptAmountText(std::string_view text, MessageDialogs& messages) {
  if (readAmount(text)) return true;
  messages.showInfo("Niepoprawna kwota", "Uwaga");
  return false;
}

std::string formatAmount(double amount, char decimalSeparator) {
  // Values that round to zero show without a minus sign.
  const double shown = std::fabs(amount) < 0.005 ? 0.0 : amount;
  std::string text = fixedPointText(shown, 2);
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = decimalSeparator;
  return text;
}

std::string fixedPointText(double value, int decimals) {
  char text[400];  // the largest double has 309 digits before the point
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                 decimals).ptr;
  return std::string(text, end);
}

}  // namespace common
