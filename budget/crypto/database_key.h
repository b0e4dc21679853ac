#pragma once
// The key of an encrypted database: derived once from the password with
// Argon2id when the database is opened, kept only while it stays open, and
// wiped when the last holder lets it go. Every file of the database is
// sealed with it (one salt per database, so one derivation opens them all).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "budget/crypto/container.h"

namespace budget::crypto {

inline constexpr std::size_t kKeySize = 32;
// An encrypted database's password may be this long; it is stored nowhere.
inline constexpr std::size_t kMaxSealedPasswordLength = 64;

// A password typed by the user (Windows-1250 bytes), wiped when dropped.
class Password {
 public:
  Password() = default;
  explicit Password(std::string text) : text_(std::move(text)) {}
  ~Password();
  Password(const Password&) = delete;
  Password& operator=(const Password&) = delete;
  Password(Password&& other) noexcept : text_(std::move(other.text_)) {}

  std::string_view view() const { return text_; }
  bool empty() const { return text_.empty(); }

 private:
  std::string text_;
};

enum class OpenResult {
  Opened,
  NotSealed,   // no container, or one this program does not accept
  WrongKey,    // another password (or salt, or cost) than this key's
  Damaged,     // the right key, but the tag does not verify
};

class DatabaseKey {
 public:
  // Derives the key for a new encrypted database, with a new random salt.
  // Nothing when the system cannot give Argon2 its memory.
  static std::unique_ptr<DatabaseKey> create(std::string_view password, const KdfParams& params);
  // Derives the key a sealed file's header names (its salt and cost).
  static std::unique_ptr<DatabaseKey> derive(std::string_view password, const Salt& salt,
                                             const KdfParams& params);
  ~DatabaseKey();
  DatabaseKey(const DatabaseKey&) = delete;
  DatabaseKey& operator=(const DatabaseKey&) = delete;

  // The plain bytes sealed in a container with a fresh random nonce. The
  // container is built in the buffer given: a period's 2 MB are not copied
  // into a second, newly zeroed buffer, which costs more than the cipher.
  std::string seal(std::string plain) const;
  // The plain bytes of a container sealed with this key.
  OpenResult open(std::string_view sealed, std::string& plain) const;
  // The same in place: `bytes` becomes the plain bytes when Opened, and is
  // emptied otherwise.
  OpenResult openInPlace(std::string& bytes) const;
  // True when the container's header names this key (its salt, cost and
  // check), whether or not the rest is intact.
  bool matches(const ContainerHeader& header) const;
  // True when both were derived from the same password, salt and cost.
  bool sameKeyAs(const DatabaseKey& other) const;

  const Salt& salt() const { return salt_; }
  const KdfParams& params() const { return params_; }

 private:
  OpenResult decryptInPlace(std::string& bytes) const;
  DatabaseKey(const Salt& salt, const KdfParams& params) : salt_(salt), params_(params) {}
  bool deriveFrom(std::string_view password);

  Salt salt_;
  KdfParams params_;
  std::array<unsigned char, kKeySize> key_{};
  KeyCheck check_{};
};

}  // namespace budget::crypto
