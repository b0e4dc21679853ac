#pragma once
// The database header file: four records of 6862 bytes. Record 1 holds the
// owner data, password, groups 1..30 and the period table (texts scrambled);
// records 2..4 hold the three bank accounts and groups 32..61 (plain).

#include <cstddef>
#include <string>
#include <string_view>

#include "budget/crypto/database_key.h"
#include "budget/data/database.h"

namespace budget {

inline constexpr std::size_t kHeaderRecordSize = 6862;
inline constexpr std::size_t kHeaderRecordCount = 4;

// Reads the database fields (not the loaded period). A header with record 1
// only clears the bank accounts and gives groups 32..61 their default names.
// Throws common::FileError, changing nothing, when the file cannot be read or
// record 1 is incomplete. With the database's key the file must be sealed
// with it.
void readHeader(const std::string& path, BudgetDatabase& db,
                const crypto::DatabaseKey* key = nullptr);
// The same over the file's bytes; false, changing nothing, when record 1 is
// incomplete.
bool decodeHeader(std::string_view bytes, BudgetDatabase& db);

// The four records of the header as the file stores them.
std::string encodeHeader(const BudgetDatabase& db);

// Replaces the header file with encodeHeader(db), sealed with the key when
// given; throws common::FileError.
void writeHeader(const std::string& path, const BudgetDatabase& db,
                 const crypto::DatabaseKey* key = nullptr);

}  // namespace budget
