/*
 * Reads and writes the fixed-size header of a sealed container and bounds its key-derivation
 * parameters. After the magic come a 2-byte version, an algorithm byte, 4-byte passes and memory
 * in KiB, then the salt, key check and nonce; all integers are little-endian.
 * encodeContainerHeader writes the layout that readContainerHeader parses. Reading rejects short
 * input, a different magic, version or algorithm, and parameters outside acceptableKdfParams,
 * before copying out the byte fields.
 */
#include "budget/crypto/container.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace budget::crypto {
namespace {

constexpr std::array<unsigned char, 8> kMagic{0x89, 'G', 'W', 'S', 'Z', 'Y', 'F', 0x1A};
constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kAlgorithmAt = 10;
constexpr std::size_t kPassesAt = 12;
constexpr std::size_t kMemoryAt = 16;
// Byte 11 lies between the algorithm and the passes: the encoder leaves it zero, and the reader
// ignores it.
constexpr std::size_t kSaltAt = 20;
constexpr std::size_t kKeyCheckAt = kSaltAt + kSaltSize;
constexpr std::size_t kNonceAt = kKeyCheckAt + kKeyCheckSize;
// The offsets must end exactly at the declared header size.
static_assert(kNonceAt + kNonceSize == kContainerHeaderSize);

// Upper bounds on what a header may ask for, so that reading a file cannot demand unbounded passes
// or memory.
constexpr std::uint32_t kMaxPasses = 16;
constexpr std::uint32_t kMaxMemoryKiB = 1u << 20;  // 1 GiB

std::uint32_t readLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  // Walks from the last byte to the first, so the last byte ends up most significant; bytes 0x10
  // 0x27 give 0x2710 = 10000.
  for (std::size_t i = size; i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

void putLittleEndian(unsigned char* into, std::uint32_t value, std::size_t size) {
  // Writes the lowest byte first, the inverse of readLittleEndian.
  for (std::size_t i = 0; i < size; ++i) into[i] = static_cast<unsigned char>(value >> (8 * i));
}

template <std::size_t N>
std::array<unsigned char, N> copyOut(std::string_view bytes, std::size_t at) {
  std::array<unsigned char, N> out{};
  std::memcpy(out.data(), bytes.data() + at, N);
  return out;
}

}  // namespace

// Two passes over 128 MiB, which lies inside the bounds acceptableKdfParams checks.
KdfParams standardKdfParams() { return {2, 128u * 1024u}; }

bool acceptableKdfParams(const KdfParams& params) {
  // Widened to 64 bits so that multiplying by 1024 cannot overflow. The lower limit is checked in
  // bytes against libsodium's minimum; the upper limit is checked in KiB.
  const std::uint64_t memoryBytes = std::uint64_t{params.memoryKiB} * 1024;
  return params.passes >= crypto_pwhash_argon2id_OPSLIMIT_MIN && params.passes <= kMaxPasses &&
         memoryBytes >= crypto_pwhash_argon2id_MEMLIMIT_MIN && params.memoryKiB <= kMaxMemoryKiB;
}

bool looksSealed(std::string_view bytes) {
  // Only the magic is compared; input shorter than the magic is never sealed.
  return bytes.size() >= kMagic.size() &&
         std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                    [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); });
}

std::optional<ContainerHeader> readContainerHeader(std::string_view bytes) {
  // The length check comes first, so every later offset read stays within bytes.
  if (bytes.size() < kContainerOverhead || !looksSealed(bytes)) return std::nullopt;
  if (readLittleEndian(bytes, kVersionAt, 2) != kContainerVersion ||
      static_cast<unsigned char>(bytes[kAlgorithmAt]) != kArgon2id13) {
    return std::nullopt;
  }
  ContainerHeader header;
  header.params = {readLittleEndian(bytes, kPassesAt, 4), readLittleEndian(bytes, kMemoryAt, 4)};
  if (!acceptableKdfParams(header.params)) return std::nullopt;
  header.salt = copyOut<kSaltSize>(bytes, kSaltAt);
  header.keyCheck = copyOut<kKeyCheckSize>(bytes, kKeyCheckAt);
  header.nonce = copyOut<kNonceSize>(bytes, kNonceAt);
  return header;
}

std::array<unsigned char, kContainerHeaderSize> encodeContainerHeader(const ContainerHeader& header) {
  // Zero-initialised, so the unused byte 11 is written as zero.
  std::array<unsigned char, kContainerHeaderSize> out{};
  std::copy(kMagic.begin(), kMagic.end(), out.begin());
  putLittleEndian(out.data() + kVersionAt, kContainerVersion, 2);
  out[kAlgorithmAt] = kArgon2id13;
  putLittleEndian(out.data() + kPassesAt, header.params.passes, 4);
  putLittleEndian(out.data() + kMemoryAt, header.params.memoryKiB, 4);
  std::copy(header.salt.begin(), header.salt.end(), out.begin() + kSaltAt);
  std::copy(header.keyCheck.begin(), header.keyCheck.end(), out.begin() + kKeyCheckAt);
  std::copy(header.nonce.begin(), header.nonce.end(), out.begin() + kNonceAt);
  return out;
}

}  // namespace budget::crypto
