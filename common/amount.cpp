#include "common/amount.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace common {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

double toDouble(const std::string& number) {
  double value = 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

}  // namespace

double parseAmount(std::string_view text) {
  std::string number;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      number += c;
    } else if (c == '.' || c == ',') {
      number += '.';
      for (std::size_t j = i + 1; j < text.size() && j <= i + 2; ++j) {
        if (isDigit(text[j])) number += text[j];
      }
      return toDouble(number.front() == '.' ? "0" + number : number);
    } else {
      return 0.0;
    }
  }
  return number.empty() ? 0.0 : toDouble(number);
}

std::string formatAmount(double amount, char decimalSeparator) {
  char buffer[64];
  // Values that round to zero show without a minus sign.
  const double shown = std::fabs(amount) < 0.005 ? 0.0 : amount;
  std::snprintf(buffer, sizeof buffer, "%.2f", shown);
  std::string text(buffer);
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = decimalSeparator;
  return text;
}

}  // namespace common
