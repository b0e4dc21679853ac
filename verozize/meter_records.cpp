/*
 * Reads and writes the fields of MeterKind and MeterReading at fixed offsets in their raw byte
 * arrays. Numbers are always little-endian, whatever the host's byte order, and short texts are a
 * length byte followed by the characters.
 */
#include "verozize/meter_records.h"

#include <algorithm>
#include <bit>

namespace verozize {
namespace {

// Offset 44 follows the length byte, the 30 name characters and the 13 reserved bytes. The date
// sits after the 4-byte kind, and the value at 4 + 1 + 10 + 1 = 16.
constexpr std::size_t kKindPriceOffset = 44;
constexpr std::size_t kReadingDateOffset = 4;
constexpr std::size_t kReadingValueOffset = 16;

template <std::size_t N>
std::uint64_t readLittleEndian(const std::uint8_t* at) {
  std::uint64_t value = 0;
  // The highest byte is taken first and shifted down: bytes 10 27 00 00 (hex) give 0x2710, that is
  // 10000.
  for (std::size_t i = N; i-- > 0;) value = (value << 8) | at[i];
  return value;
}

template <std::size_t N>
void writeLittleEndian(std::uint8_t* at, std::uint64_t value) {
  for (std::size_t i = 0; i < N; ++i, value >>= 8) at[i] = static_cast<std::uint8_t>(value);
}

std::string_view shortText(const std::uint8_t* at, std::size_t max) {
  const std::size_t length = std::min<std::size_t>(at[0], max);
  return {reinterpret_cast<const char*>(at + 1), length};
}

void setShortText(std::uint8_t* at, std::size_t max, std::string_view text) {
  const std::size_t length = std::min(text.size(), max);
  at[0] = static_cast<std::uint8_t>(length);
  std::copy_n(text.data(), length, at + 1);  // an empty view may hold no pointer
}

}  // namespace

std::string_view MeterKind::name() const { return shortText(bytes_.data(), kKindNameMax); }

void MeterKind::setName(std::string_view name) { setShortText(bytes_.data(), kKindNameMax, name); }

std::int32_t MeterKind::price() const {
  // Going through uint32_t turns a stored 0xFFFFFFFF back into -1, since writeLittleEndian stores
  // negative prices in two's complement.
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(readLittleEndian<4>(bytes_.data() + kKindPriceOffset)));
}

void MeterKind::setPrice(std::int32_t hundredths) {
  writeLittleEndian<4>(bytes_.data() + kKindPriceOffset, static_cast<std::uint32_t>(hundredths));
}

std::int32_t MeterReading::kind() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittleEndian<4>(bytes_.data())));
}

void MeterReading::setKind(std::int32_t kind) {
  writeLittleEndian<4>(bytes_.data(), static_cast<std::uint32_t>(kind));
}

std::string_view MeterReading::date() const {
  return shortText(bytes_.data() + kReadingDateOffset, kDateMax);
}

void MeterReading::setDate(std::string_view date) {
  setShortText(bytes_.data() + kReadingDateOffset, kDateMax, date);
}

double MeterReading::value() const {
  return std::bit_cast<double>(readLittleEndian<8>(bytes_.data() + kReadingValueOffset));
}

void MeterReading::setValue(double value) {
  writeLittleEndian<8>(bytes_.data() + kReadingValueOffset, std::bit_cast<std::uint64_t>(value));
}

}  // namespace verozize
