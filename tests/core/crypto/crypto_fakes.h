#pragma once
// Keys for the tests: Argon2id at its least cost, so a derivation takes
// microseconds instead of the half second a real database spends; and the
// password prompts of the encryption option, scripted.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "budget/crypto/database_key.h"
#include "budget/crypto/encryption_flow.h"

namespace testing_support {

inline constexpr budget::crypto::KdfParams kCheapKdf{1, 8};

inline std::unique_ptr<budget::crypto::DatabaseKey> cheapKey(std::string_view password) {
  return budget::crypto::DatabaseKey::create(password, kCheapKdf);
}

// Types the queued passwords in turn, then `always`.
struct ScriptedPrompts : budget::crypto::EncryptionInteraction {
  std::deque<std::string> again;
  std::string always;
  std::optional<std::string> newPassword;
  std::string askPasswordAgain() override {
    if (again.empty()) return always;
    std::string typed = again.front();
    again.pop_front();
    return typed;
  }
  std::optional<std::string> askNewSealedPassword() override { return newPassword; }
  // Cancels once `cancelAt` files are done (never when 0).
  bool rewriteProgress(int done, int total) override {
    progress.push_back(done);
    lastTotal = total;
    return cancelAt == 0 || done < cancelAt;
  }
  int cancelAt = 0;
  std::vector<int> progress;
  int lastTotal = 0;
};

}  // namespace testing_support
