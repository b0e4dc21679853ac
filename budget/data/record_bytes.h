#pragma once
// Fixed-size records of the database files held in byte buffers: string[n]
// fields (a length byte and n character bytes), little-endian doubles, and
// copies of single fields to unscramble them without touching the buffer.
// Callers check that a record is complete before reading its fields.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace budget::record_bytes {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

// The bytes of a buffer held as text (what the file helpers read and write).
inline Bytes bytesOf(std::string& buffer) {
  return {reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size()};
}
inline ConstBytes bytesOf(std::string_view buffer) {
  return {reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()};
}

// The string[n] field at offset: length byte and n character bytes.
inline Bytes field(Bytes record, std::size_t offset, std::size_t n) {
  return record.subspan(offset, n + 1);
}

// Stores text as string[n] at offset, cut to n characters; the bytes after it
// are left as they are (zero in a fresh buffer).
void putText(Bytes record, std::size_t offset, std::size_t n, std::string_view text);

// The significant characters of the string[n] at offset; a length byte
// above n counts as n.
inline std::string_view getText(ConstBytes record, std::size_t offset, std::size_t n) {
  const std::size_t length = std::min<std::size_t>(record[offset], n);
  return {reinterpret_cast<const char*>(record.data() + offset + 1), length};
}

void putDouble(Bytes record, std::size_t offset, double value);

// Inline: the period reader takes one per row.
inline double getDouble(ConstBytes record, std::size_t offset) {
  std::uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, record.data() + offset, sizeof bits);  // one load
  } else {
    for (std::size_t i = 8; i-- > 0;) bits = (bits << 8) | record[offset + i];
  }
  return std::bit_cast<double>(bits);
}

// A private copy of one string[n] field (n <= 255), to unscramble in place.
class FieldCopy {
 public:
  FieldCopy(ConstBytes record, std::size_t offset, std::size_t n);
  Bytes bytes() { return Bytes(bytes_).first(n_ + 1); }
  std::string_view text() const;
  std::size_t length() const { return bytes_[0]; }

 private:
  std::array<std::uint8_t, 256> bytes_;  // only the first n + 1 bytes are used
  std::size_t n_;
};

}  // namespace budget::record_bytes

namespace budget::record_bytes {

// Reads a regular file, at most its first maxBytes bytes (a record file has a
// largest useful size, and a wrongly chosen file may be huge); false when it is
// missing, not a regular file or unreadable.
bool readRegularFile(const std::string& path, std::string& bytes,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// How reading a file went: a missing file is told from one that is there but
// cannot be read (no permission, an I/O error, a folder of that name).
struct FileRead {
  bool ok = false;
  bool missing = false;
  std::string reason;  // the system's text (UTF-8) when not ok
};

// Reads at most the first maxBytes bytes of a regular file.
FileRead readLimitedFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

}  // namespace budget::record_bytes
