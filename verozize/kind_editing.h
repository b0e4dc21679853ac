#pragma once
// The meter-kind editor's rows: names and unit prices of kinds 1..30 as the
// editor's grid shows them, the normalising of price cells, and storing the
// grid back into the register.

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

// A price cell after a cell selection: the typed value read as a counter
// state (third decimal dropped), rounded to hundredths and formatted; a text
// that cannot be converted becomes "0.00".
std::string normalizePriceText(const std::string& text, char decimalSeparator);

// Stores the rows in kinds 1..30: names cut to 30 characters, prices that
// read as a number (with the decimal separator) as Round(value × 100), other
// prices left as they were; then every name shorter than 10 characters is
// padded with spaces to 10.
void applyKindRows(MeterRegister& data, const std::vector<KindRow>& rows, char decimalSeparator);

// "Przywróć domyślne": after the question, the default kinds at once.
bool restoreDefaultKinds(MeterRegister& data, common::MessageDialogs& messages);

}  // namespace verozize
