#pragma once
// Keys for the tests: Argon2id at its least cost, so a derivation takes
// microseconds instead of the half second a real database spends.

#include <memory>
#include <string_view>

#include "budget/crypto/database_key.h"

namespace testing_support {

inline constexpr budget::crypto::KdfParams kCheapKdf{1, 8};

inline std::unique_ptr<budget::crypto::DatabaseKey> cheapKey(std::string_view password) {
  return budget::crypto::DatabaseKey::create(password, kCheapKdf);
}

}  // namespace testing_support
