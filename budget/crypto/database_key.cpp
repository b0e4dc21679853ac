/*
 * Derives a database key from a password with Argon2id, then seals and opens containers with
 * XChaCha20-Poly1305 inside one string buffer. create draws a fresh random salt and passes it to
 * derive, which checks the cost bounds before deriveFrom runs Argon2 and computes the key check
 * from the derived key. seal and decryptInPlace both follow the header layout of container.h. open
 * works on a copy and hands it to openInPlace, which empties the buffer on any failure, so a
 * caller never sees partly decrypted bytes. The destructor wipes the key and its check.
 */
#include "budget/crypto/database_key.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace budget::crypto {
namespace {

constexpr std::string_view kKeyCheckLabel = "grosiwo: klucz bazy";

void startLibrary() {
  // Idempotent and safe to repeat; fails only when the system has no source
  // of random numbers, where sealing must not go on.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

Password::~Password() { sodium_memzero(text_.data(), text_.size()); }

std::unique_ptr<DatabaseKey> DatabaseKey::create(std::string_view password,
                                                 const KdfParams& params) {
  startLibrary();
  Salt salt;
  randombytes_buf(salt.data(), salt.size());
  return derive(password, salt, params);
}

std::unique_ptr<DatabaseKey> DatabaseKey::derive(std::string_view password, const Salt& salt,
                                                 const KdfParams& params) {
  startLibrary();
  // Checked before Argon2 asks for any memory, so a header naming an excessive cost gives nullptr
  // instead of a long or huge derivation.
  if (!acceptableKdfParams(params)) return nullptr;
  std::unique_ptr<DatabaseKey> key(new DatabaseKey(salt, params));
  if (!key->deriveFrom(password)) return nullptr;
  return key;
}

bool DatabaseKey::deriveFrom(std::string_view password) {
  // memoryKiB is widened to size_t before the multiplication by 1024, so the byte count is not
  // computed in 32 bits.
  if (crypto_pwhash(key_.data(), key_.size(), password.data(), password.size(), salt_.data(),
                    params_.passes, std::size_t{params_.memoryKiB} * 1024,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return false;
  }
  // The check depends only on the derived key, so matches can tell a wrong password from a damaged
  // file before the tag is ever tried.
  crypto_generichash(check_.data(), check_.size(),
                     reinterpret_cast<const unsigned char*>(kKeyCheckLabel.data()),
                     kKeyCheckLabel.size(), key_.data(), key_.size());
  return true;
}

DatabaseKey::~DatabaseKey() {
  sodium_memzero(key_.data(), key_.size());
  sodium_memzero(check_.data(), check_.size());
}

std::string DatabaseKey::seal(std::string plain) const {
  ContainerHeader header{params_, salt_, check_, {}};
  randombytes_buf(header.nonce.data(), header.nonce.size());
  const auto headerBytes = encodeContainerHeader(header);
  const std::size_t plainSize = plain.size();
  // The buffer becomes the container: header, then the ciphertext where the
  // plain bytes were, then the tag.
  plain.resize(kContainerOverhead + plainSize);
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  unsigned char* cipher = out + kContainerHeaderSize;
  // The plain bytes are moved forward by 76 before the header is copied in, because the header
  // would otherwise overwrite the first plain bytes. The ranges overlap once there are more than
  // 76 plain bytes: 100 plain bytes at 0..99 move to 76..175.
  std::memmove(cipher, out, plainSize);
  std::copy(headerBytes.begin(), headerBytes.end(), out);
  // Encrypts in place over the moved bytes and writes the tag right after them, at offset 76 +
  // plainSize. All 76 header bytes are the associated data.
  crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
      cipher, cipher + plainSize, nullptr, cipher, plainSize, headerBytes.data(),
      headerBytes.size(), nullptr, header.nonce.data(), key_.data());
  return plain;
}

bool DatabaseKey::matches(const ContainerHeader& header) const {
  // A wrong password gives a different check, so this is false and decryptInPlace reports WrongKey
  // without running the cipher.
  return header.params == params_ && sodium_memcmp(header.salt.data(), salt_.data(), kSaltSize) == 0 &&
         sodium_memcmp(header.keyCheck.data(), check_.data(), kKeyCheckSize) == 0;
}

bool DatabaseKey::sameKeyAs(const DatabaseKey& other) const {
  return sodium_memcmp(key_.data(), other.key_.data(), kKeySize) == 0;
}

OpenResult DatabaseKey::open(std::string_view sealed, std::string& plain) const {
  // Works on a copy, so `plain` stays untouched unless the result is Opened.
  std::string bytes(sealed);
  const OpenResult result = openInPlace(bytes);
  if (result == OpenResult::Opened) plain = std::move(bytes);
  return result;
}

OpenResult DatabaseKey::openInPlace(std::string& bytes) const {
  const OpenResult result = decryptInPlace(bytes);
  if (result != OpenResult::Opened) bytes.clear();
  return result;
}

OpenResult DatabaseKey::decryptInPlace(std::string& bytes) const {
  const auto header = readContainerHeader(bytes);
  if (!header) return OpenResult::NotSealed;
  if (!matches(*header)) return OpenResult::WrongKey;
  // This cannot underflow, because readContainerHeader refuses bytes shorter than header plus tag.
  // For example, 1092 bytes leave 1000 plain bytes.
  const std::size_t plainSize = bytes.size() - kContainerOverhead;
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  unsigned char* cipher = data + kContainerHeaderSize;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
          cipher, nullptr, cipher, plainSize, cipher + plainSize, data, kContainerHeaderSize,
          header->nonce.data(), key_.data()) != 0) {
    return OpenResult::Damaged;
  }
  // Drops the header first, then the tag that now trails the plaintext.
  bytes.erase(0, kContainerHeaderSize);
  bytes.resize(plainSize);
  return OpenResult::Opened;
}

}  // namespace budget::crypto
