/*
 * Converts text between UTF-8 and Windows-1250, using one table of the code points for bytes 0x80
 * to 0xFF. Decoding to UTF-8 is a direct table lookup per byte. Encoding first decodes each UTF-8
 * sequence, strictly, then searches the table for the code point. Invalid sequences and unmappable
 * characters become kReplacementChar, or end the scan in firstCharWithoutCp1250.
 */
#include "common/cp1250.h"

#include <array>
#include <cstdint>
#include <optional>

namespace common {
namespace {

// Unicode code points of the bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Lies above every code point, so it cannot collide with a decoded value.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Writes at most three bytes, so it covers code points below U+10000 only; here it gets ASCII
// bytes and kHighHalf entries.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence starting at pos and advances pos past it.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(s[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The lead byte's high bits give the number of continuation bytes. A stray continuation byte or
  // a lead of 0xF8 and above is invalid.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return kInvalid;
  }
  // pos moves only past accepted continuation bytes, so a bad one is decoded afresh next: "\xC3A"
  // gives one replacement for the lead, then 'A'.
  for (int i = 0; i < extra; ++i) {
    if (pos >= s.size()) return kInvalid;
    const auto next = static_cast<std::uint8_t>(s[pos]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  // Overlong forms (an encoded "/" in two bytes), surrogates and values past
  // U+10FFFF are not UTF-8; letting them through would smuggle ASCII bytes.
  constexpr char32_t kShortestForm[] = {0, 0x80, 0x800, 0x10000};
  // For example, C0 AF decodes to 0x2F, below the two-byte minimum 0x80, and is rejected.
  if (cp < kShortestForm[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kInvalid;
  return cp;
}

std::optional<char> cp1250Byte(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // The unassigned slots hold U+FFFD and must not match, so U+FFFD itself has no byte.
    if (kHighHalf[i] == cp && cp != 0xFFFD) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = nextCodePoint(utf8, pos);
    out += cp == kInvalid ? kReplacementChar : cp1250Byte(cp).value_or(kReplacementChar);
  }
  return out;
}

std::optional<std::size_t> firstCharWithoutCp1250(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const char32_t cp = nextCodePoint(utf8, pos);
    if (cp == kInvalid || !cp1250Byte(cp)) return start;
  }
  return std::nullopt;
}

std::string cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  // Only a size hint: a byte can need three UTF-8 bytes.
  out.reserve(cp1250.size() * 2);
  for (const char c : cp1250) {
    const auto b = static_cast<std::uint8_t>(c);
    appendUtf8(out, b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80]);
  }
  return out;
}

}  // namespace common
