/*
 * Converts meter kinds 1..kShownKinds between the register and the editor's text rows. Prices are
 * stored as int32 hundredths and shown as amounts with two decimals. Before applyKindRows,
 * refuseUnstorablePrice checks the rows and names the first kind whose price cannot be read or
 * stored. applyKindRows then writes the names and the readable prices, and pads short names.
 */
#include "verozize/kind_editing.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/amount.h"
#include "common/cp1250.h"

namespace verozize {
namespace {

// 2147483647 / 100 = 21474836.47, the largest price whose hundredths still fit an int32; it is the
// figure in the refusal message.
constexpr double kLargestPrice = std::numeric_limits<std::int32_t>::max() / 100.0;

}  // namespace

// Stored hundredths become currency units here, e.g. 49 → "0,49" with ','.
std::vector<KindRow> kindRows(const MeterRegister& data, char decimalSeparator) {
  std::vector<KindRow> rows;
  for (int k = 1; k <= kShownKinds; ++k) {
    rows.push_back({std::string(data.kind(k).name()),
                    common::formatAmount(data.kind(k).price() / 100.0, decimalSeparator)});
  }
  return rows;
}

std::optional<std::int32_t> readPrice(const std::string& text) {
  const auto value = common::readAmount(text);
  // The absolute value is used, so a negative amount beyond the limit is refused as well.
  if (!value || std::abs(*value) > kLargestPrice) return std::nullopt;
  // The amount holds two decimals at most; the rounding only undoes the
  // binary fraction (12,34 × 100 is 1233,999...).
  return static_cast<std::int32_t>(std::nearbyint(*value * 100.0));
}

std::string normalizePriceText(const std::string& text, char decimalSeparator) {
  const auto value = common::readAmount(text);
  if (!value) return text;
  return common::formatAmount(std::nearbyint(*value * 100.0) / 100.0, decimalSeparator);
}

std::optional<int> refuseUnstorablePrice(const std::vector<KindRow>& rows,
                                         common::MessageDialogs& messages) {
  // Row k − 1 holds kind k. A shorter row list checks only the kinds it covers, and the first
  // failing kind is returned.
  for (int k = 1; k <= kShownKinds && k <= static_cast<int>(rows.size()); ++k) {
    const std::string& text = rows[static_cast<std::size_t>(k - 1)].priceText;
    // When acceptAmountText rejects the text, it has already shown its own message, so only the
    // kind number is returned here.
    if (!common::acceptAmountText(text, messages)) return k;
    if (!readPrice(text)) {
      messages.showInfo(common::cp("Cena jednostki może wynosić najwyżej 21474836,47 zł"),
                        common::cp("Uwaga"));
      return k;
    }
  }
  return std::nullopt;
}

void applyKindRows(MeterRegister& data, const std::vector<KindRow>& rows) {
  for (int k = 1; k <= kShownKinds && k <= static_cast<int>(rows.size()); ++k) {
    const KindRow& row = rows[static_cast<std::size_t>(k - 1)];
    data.kind(k).setName(row.name);
    // An unreadable price leaves the stored price unchanged, while the name is still written.
    if (const auto price = readPrice(row.priceText)) data.kind(k).setPrice(*price);
  }
  // A separate pass covers every kind 1..kShownKinds, including kinds the rows did not reach.
  // Names of 10 characters or more are left as they are.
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
