#pragma once
// The sealed layout of a database file: the plain file's bytes encrypted and
// authenticated, behind a small header that names how the key was derived.
//
//   offset size
//        0    8  magic 89 "GWSZYF" 1A
//        8    2  version (1), little-endian
//       10    1  key derivation: 2 = Argon2id 1.3
//       11    1  reserved, 0
//       12    4  Argon2 passes (opslimit), little-endian
//       16    4  Argon2 memory in KiB, little-endian
//       20   16  salt
//       36   16  key check: keyed BLAKE2b of a fixed label, tells a wrong
//                password from a damaged file
//       52   24  nonce
//       76    …  ciphertext (as long as the plain bytes) + 16-byte tag
//
// The 76 header bytes are the associated data of XChaCha20-Poly1305, so a
// change in any byte of the file fails the tag.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace budget::crypto {

inline constexpr std::size_t kSaltSize = 16;
inline constexpr std::size_t kKeyCheckSize = 16;
inline constexpr std::size_t kNonceSize = 24;
inline constexpr std::size_t kTagSize = 16;
inline constexpr std::size_t kContainerHeaderSize = 76;
// What sealing adds to the plain bytes.
inline constexpr std::size_t kContainerOverhead = kContainerHeaderSize + kTagSize;
inline constexpr std::uint16_t kContainerVersion = 1;
inline constexpr std::uint8_t kArgon2id13 = 2;

using Salt = std::array<unsigned char, kSaltSize>;
using KeyCheck = std::array<unsigned char, kKeyCheckSize>;
using Nonce = std::array<unsigned char, kNonceSize>;

// Argon2id's cost, stored per database.
struct KdfParams {
  std::uint32_t passes = 0;
  std::uint32_t memoryKiB = 0;
  bool operator==(const KdfParams&) const = default;
};

// The cost a new encrypted database gets: about half a second here.
KdfParams standardKdfParams();
// Within the bounds a file may ask for: at least the library's minimum, at
// most 1 GiB and 16 passes, so a hostile file cannot make opening take
// unbounded memory or time.
bool acceptableKdfParams(const KdfParams& params);

struct ContainerHeader {
  KdfParams params;
  Salt salt{};
  KeyCheck keyCheck{};
  Nonce nonce{};
};

// True when the bytes start with the container's magic: the file is sealed,
// whatever else it holds.
bool looksSealed(std::string_view bytes);

// The header of a sealed file; nothing when the bytes are shorter than a
// header plus tag, lack the magic, or name a version, derivation or cost
// this program does not accept.
std::optional<ContainerHeader> readContainerHeader(std::string_view bytes);

// The 76 header bytes.
std::array<unsigned char, kContainerHeaderSize> encodeContainerHeader(const ContainerHeader& header);

}  // namespace budget::crypto
