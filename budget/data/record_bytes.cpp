/*
 * Writes string[n] fields and doubles into record buffers, copies single fields out for
 * unscrambling, and reads regular files up to a size limit. readLimitedFile does the reading and
 * sorts failures into missing or unreadable; readRegularFile keeps only whether it worked.
 */
#include "budget/data/record_bytes.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "common/input_file.h"

namespace budget::record_bytes {

void putText(Bytes record, std::size_t offset, std::size_t n, std::string_view text) {
  const std::size_t length = std::min(text.size(), n);
  record[offset] = static_cast<std::uint8_t>(length);
  std::memcpy(record.data() + offset + 1, text.data(), length);
}

// On a big-endian host the low byte is written first, so the file holds the same bytes on every
// platform.
void putDouble(Bytes record, std::size_t offset, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(record.data() + offset, &bits, sizeof bits);
  } else {
    for (std::size_t i = 0; i < 8; ++i, bits >>= 8) {
      record[offset + i] = static_cast<std::uint8_t>(bits & 0xFF);
    }
  }
}

// Copies the length byte and n characters (n + 1 bytes), which fits the 256-byte array only while
// n <= 255.
FieldCopy::FieldCopy(ConstBytes record, std::size_t offset, std::size_t n) : n_(n) {
  std::memcpy(bytes_.data(), record.data() + offset, n + 1);
}

std::string_view FieldCopy::text() const {
  const std::size_t length = std::min<std::size_t>(bytes_[0], n_);
  return {reinterpret_cast<const char*>(bytes_.data() + 1), length};
}

namespace {

// Only ENOENT and ENOTDIR count as missing; any other error means the file is there but cannot be
// read.
FileRead failedRead(int error) {
  return {false, error == ENOENT || error == ENOTDIR, std::strerror(error)};
}

}  // namespace

FileRead readLimitedFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  common::InputFile in(path);
  std::size_t size = 0;
  if (!in.isOpen() || !in.regularFileSize(size)) return failedRead(in.error());
  // Read at most what the size promised; a file that shrank meanwhile gives
  // the bytes actually read.
  bytes.resize(std::min(size, maxBytes));
  std::size_t done = 0;
  if (!in.read(bytes.data(), bytes.size(), done)) {
    // Cleared so that a failed read never hands back partial bytes.
    bytes.clear();
    return failedRead(in.error());
  }
  bytes.resize(done);
  return {true, false, {}};
}

bool readRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  return readLimitedFile(path, bytes, maxBytes).ok;
}

}  // namespace budget::record_bytes
