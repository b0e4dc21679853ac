/*
 * niceScale picks the step and number of steps for the value axis. scaleLabel writes a value with
 * as many decimals as the step needs and its thousands set apart by blanks. legendAmount reuses
 * scaleLabel with a 0.01 step to get two decimals.
 */
#include "budget/charts/chart_scale.h"

#include <algorithm>
#include <cmath>

#include "common/amount.h"

namespace budget {
namespace {

constexpr double kSmallestStep = 0.01;
constexpr double kSlack = 1e-9;  // keeps 0.1 × 30 from counting as above 3

// For example, step 2.5 gives 1 decimal (25 is whole), 100 gives 0, and 0.25 falls through to 2.
int decimalsOf(double step) {
  for (int decimals = 0; decimals < 2; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) < 1e-6) return decimals;
  }
  return 2;
}

// "1234567" → "1 234 567".
std::string groupThousands(const std::string& digits) {
  std::string grouped;
  const std::size_t length = digits.size();
  for (std::size_t i = 0; i < length; ++i) {
    // For "1234567" (length 7), blanks go in before i = 1 and i = 4, since 6 and 3 are multiples
    // of 3.
    if (i > 0 && (length - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

ChartScale niceScale(double maximum, int maxSteps) {
  if (!(maximum > 0.0) || !std::isfinite(maximum) || maxSteps < 1) return {};
  // For example, a maximum of 873 with 10 steps gives rough 87.3 and power 10; 10 × 10, 20 × 10,
  // 25 × 10 and 50 × 10 all fall short of 873, so the step stays 100 and there are 9 steps up to
  // 900.
  const double rough = maximum / maxSteps;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10.0 * power;
  for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
    if (multiple * power * maxSteps >= maximum * (1.0 - kSlack)) {
      step = multiple * power;
      break;
    }
  }
  // The floor keeps tiny maxima from producing steps below one grosz.
  step = std::max(step, kSmallestStep);
  // Subtracting kSlack stops rounding error from adding a step, so a maximum of 3 with step 0.1
  // gets 30 steps, not 31.
  return {step, static_cast<int>(std::ceil(maximum / step - kSlack))};
}

std::string scaleLabel(double value, const ChartScale& scale, char decimalSeparator) {
  const int decimals = decimalsOf(scale.step);
  const std::string text = common::fixedPointText(std::fabs(value), decimals);
  std::string digits = text;
  std::string fraction;
  if (const auto point = digits.find('.'); point != std::string::npos) {
    fraction = decimalSeparator + digits.substr(point + 1);
    digits.resize(point);
  }
  // The minus sign is shown only when the written digits are not all zeros, so a value that prints
  // as zero carries no sign.
  const bool negative = value < 0.0 && text.find_first_not_of("0.") != std::string::npos;
  return (negative ? "-" : "") + groupThousands(digits) + fraction;
}

std::string legendAmount(double amount, char decimalSeparator) {
  return scaleLabel(amount, ChartScale{kSmallestStep, 1}, decimalSeparator);
}

}  // namespace budget
