#pragma once
// The meter-kind editor's rows: names and unit prices of kinds 1..30 as the
// editor's grid shows them, the normalising of price cells, and storing the
// grid back into the register.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "verozize/meter_register.h"

namespace verozize {

// Names shorter than this are padded with spaces when stored.
inline constexpr std::size_t kPaddedKindNameLength = 10;

struct KindRow {
  std::string name;       // Windows-1250
  std::string priceText;  // "0.00" with the decimal separator
};

// Rows for kinds 1..30: the stored name and price ÷ 100.
std::vector<KindRow> kindRows(const MeterRegister& data, char decimalSeparator);

// A typed price in hundredths, read as every amount field reads ("12 345,67";
// a third decimal dropped; an empty text is 0); nothing when the text cannot
// be read or the price does not fit the kinds file.
std::optional<std::int32_t> readPrice(const std::string& text);

// A price cell after a cell selection: a readable price formatted with two
// decimals; a text that cannot be read stays as typed, for "OK" to refuse.
std::string normalizePriceText(const std::string& text, char decimalSeparator);

// The check of the prices on "OK": the first price that cannot be read
// ("Niepoprawna kwota") or stored is refused with a message, and its kind
// number returned; none when every price can be stored.
std::optional<int> refuseUnstorablePrice(const std::vector<KindRow>& rows,
                                         common::MessageDialogs& messages);

// Stores the rows in kinds 1..30: names cut to 30 characters, prices that
// readPrice takes, other prices left as they were; then every name shorter
// than 10 characters is padded with spaces to 10.
void applyKindRows(MeterRegister& data, const std::vector<KindRow>& rows);

// "Przywróć domyślne": after the question, the default kinds at once.
bool restoreDefaultKinds(MeterRegister& data, common::MessageDialogs& messages);

}  // namespace verozize
