#include "verozize/kind_editing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "common/amount.h"
#include "common/cp1250.h"

namespace verozize {
namespace {

// A number in the system's format: optional minus, digits, the decimal
// separator and digits, nothing else.
std::optional<double> readSystemNumber(std::string text, char decimalSeparator) {
  if (text.empty()) return std::nullopt;
  for (char& c : text) {
    if (c == decimalSeparator) {
      c = '.';
    } else if (c == '.') {
      return std::nullopt;
    }
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::int32_t toHundredths(double value) {
  const double hundredths = std::nearbyint(value * 100.0);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(hundredths, kMin, kMax));
}

}  // namespace

std::vector<KindRow> kindRows(const MeterRegister& data, char decimalSeparator) {
  std::vector<KindRow> rows;
  for (int k = 1; k <= kShownKinds; ++k) {
    rows.push_back({std::string(data.kind(k).name()),
                    common::formatAmount(data.kind(k).price() / 100.0, decimalSeparator)});
  }
  return rows;
}

std::string normalizePriceText(const std::string& text, char decimalSeparator) {
  double value = 0.0;
  try {
    value = ParseMeterValue(text);
  } catch (const MeterValueError&) {
    value = 0.0;
  }
  return common::formatAmount(std::nearbyint(value * 100.0) / 100.0, decimalSeparator);
}

void applyKindRows(MeterRegister& data, const std::vector<KindRow>& rows, char decimalSeparator) {
  for (int k = 1; k <= kShownKinds && k <= static_cast<int>(rows.size()); ++k) {
    const KindRow& row = rows[static_cast<std::size_t>(k - 1)];
    data.kind(k).setName(row.name);
    if (const auto price = readSystemNumber(row.priceText, decimalSeparator)) {
      data.kind(k).setPrice(toHundredths(*price));
    }
  }
  for (int k = 1; k <= kShownKinds; ++k) {
    std::string name(data.kind(k).name());
    if (name.size() < kPaddedKindNameLength) {
      name.resize(kPaddedKindNameLength, ' ');
      data.kind(k).setName(name);
    }
  }
}

bool restoreDefaultKinds(MeterRegister& data, common::MessageDialogs& messages) {
  if (!messages.askYesNo(
          common::cp("Czy przywrócić domyślne opisy liczników?\noperacji nie będzie można cofnąć"),
          common::cp("Pytanie"))) {
    return false;
  }
  data.RestoreDefaultMeterKinds();
  return true;
}

}  // namespace verozize
