#pragma once
// One ledger row as a 72-byte period-file record: the date (string[10],
// date scheme), the amount (little-endian double), the code byte and the
// description (string[40], text scheme). The file holds up to 28,000 of
// them, so a row is scrambled or unscrambled in one pass over the whole
// record rather than field by field.

#include "budget/data/ledger.h"
#include "budget/data/record_bytes.h"

namespace budget::period_row {

inline constexpr std::size_t kRecordSize = 72;
inline constexpr std::size_t kDateAt = 0;
inline constexpr std::size_t kAmountAt = 16;
inline constexpr std::size_t kCodeAt = 24;
inline constexpr std::size_t kDescriptionAt = 25;
inline constexpr std::size_t kDateLength = 10;
inline constexpr std::size_t kDescriptionLength = 40;

// Whether the kind's rows store a code (every ledger but the income).
inline bool hasCode(LedgerKind kind) { return kind != LedgerKind::Przychod; }

// Sets every field of the row from a complete record: an empty date reads
// as common::kDefaultRowDate, a code 0 as 1, the income's code as 0.
void decodeRow(record_bytes::ConstBytes record, LedgerKind kind, LedgerEntry& row);

// Writes the row into a complete, zeroed record.
void encodeRow(const LedgerEntry& row, LedgerKind kind, record_bytes::Bytes record);

}  // namespace budget::period_row
