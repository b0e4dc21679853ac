#pragma once
// A period file: 72-byte records holding the seven ledgers and the fixed
// slots of one accounting period, each ledger closed by an end record.

#include <cstddef>
#include <string>
#include <string_view>

#include "budget/crypto/database_key.h"
#include "budget/data/database.h"

namespace budget {

inline constexpr std::size_t kPeriodRecordSize = 72;
// Reading never goes further: by then every block has ended or one has
// reached its 4000th row, which is a read error. (Seven ledgers with their
// end records and the ten fixed slots.)
inline constexpr std::size_t kLongestPeriodFile =
    (kLedgerCount * (kLedgerCapacity + 1) + 10) * kPeriodRecordSize;

// Decodes a period file's bytes into the period. False when the bytes are
// not a valid period (too short, a block over 3999 rows); the ledgers read
// up to that point keep what was read.
bool decodePeriod(std::string_view bytes, PeriodData& period);

// Reads a period file; false when it is missing, unreadable or not valid,
// or, with the database's key, not sealed with it.
bool readPeriodFile(const std::string& path, PeriodData& period,
                    const crypto::DatabaseKey* key = nullptr);

// The bytes of a period file holding the period.
std::string encodePeriod(const PeriodData& period);

// True when the bytes are exactly what encodePeriod writes for the period
// they decode to (files this program saved are), so that a copy may take
// them as they are instead of decoding and encoding them again.
bool isSavedPeriod(std::string_view bytes);

// The bytes a save writes for the period stored in the file: the file's own
// bytes when isSavedPeriod holds, else the period decoded (into `scratch`)
// and encoded again. A file that cannot be read or is not a valid period
// gives an empty period, and false in `readable`. With the database's key
// both the file and the result are sealed with it.
std::string savedPeriodBytes(const std::string& path, PeriodData& scratch, bool& readable,
                             const crypto::DatabaseKey* key = nullptr);

// Replaces the period file with encodePeriod(period), sealed with the key
// when given; throws common::FileError.
void writePeriodFile(const std::string& path, const PeriodData& period,
                     const crypto::DatabaseKey* key = nullptr);

}  // namespace budget
