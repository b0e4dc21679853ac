#pragma once
// The two record types of the meter register, kept as the raw bytes the
// files hold, so that every reserved byte survives a load and a save
// unchanged. The accessors read and write the meaningful fields in place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace verozize {

inline constexpr std::size_t kKindRecordSize = 48;
inline constexpr std::size_t kReadingRecordSize = 52;
inline constexpr std::size_t kKindNameMax = 30;
inline constexpr std::size_t kDateMax = 10;

// A meter kind: name (length byte and 30 characters), 13 reserved bytes, unit
// price in hundredths of a złoty (signed 32-bit, little-endian).
class MeterKind {
 public:
  using Bytes = std::array<std::uint8_t, kKindRecordSize>;

  // Windows-1250; a damaged length byte above 30 reads as 30.
  std::string_view name() const;
  // Cut to 30 characters; the bytes after the new length stay as they were.
  void setName(std::string_view name);
  std::int32_t price() const;
  void setPrice(std::int32_t hundredths);

  const Bytes& bytes() const { return bytes_; }
  Bytes& bytes() { return bytes_; }

 private:
  Bytes bytes_{};
};

// A reading slot: kind (signed 32-bit), date (length byte and 10 characters),
// one reserved byte, the counter state (IEEE 754 double), 28 reserved bytes.
class MeterReading {
 public:
  using Bytes = std::array<std::uint8_t, kReadingRecordSize>;

  std::int32_t kind() const;
  void setKind(std::int32_t kind);
  // Windows-1250; a damaged length byte above 10 reads as 10.
  std::string_view date() const;
  void setDate(std::string_view date);
  double value() const;
  void setValue(double value);

  const Bytes& bytes() const { return bytes_; }
  Bytes& bytes() { return bytes_; }

 private:
  Bytes bytes_{};
};

}  // namespace verozize
