#pragma once
// The file key and the three ways the database files scramble their text
// fields. Each scheme works on a string[n] field held in a byte buffer: the
// length byte comes first and is never changed; character positions 1..n are
// all scrambled, whatever the length byte says.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace budget {

inline constexpr std::size_t kFileKeyLength = 40;
using FileKey = std::array<std::uint8_t, kFileKeyLength>;

// The 40 constant key bytes shared by every scrambled file.
const FileKey& fileKey();

// Which key byte scrambles character position j of a field.
enum class KeyOffset : std::uint8_t {
  PositionMinusOne,  // key byte (j - 1) mod 40: header, period and shopping-list files
  Position,          // key byte j mod 40: the notes file
};

// The key byte used for character position j (1-based).
std::uint8_t keyByteFor(std::size_t position, KeyOffset offset);

// A string[n] field: the length byte followed by n character bytes.
using FieldBytes = std::span<std::uint8_t>;

// Text scheme (header texts, descriptions): odd positions add the key, even
// positions subtract it, wrapping by 255, so bytes 0 and 255 may not survive.
void scrambleText(FieldBytes field, KeyOffset offset = KeyOffset::PositionMinusOne);
// Undoes scrambleText.
void unscrambleText(FieldBytes field, KeyOffset offset = KeyOffset::PositionMinusOne);

// Date scheme (dates of period records): like the text scheme, modulo 256.
void scrambleDate(FieldBytes field);
// Undoes scrambleDate.
void unscrambleDate(FieldBytes field);

// Reversed text scheme (shopping list, notes): the text scheme with the
// directions exchanged.
void scrambleReversedText(FieldBytes field, KeyOffset offset);
// Undoes scrambleReversedText.
void unscrambleReversedText(FieldBytes field, KeyOffset offset);

}  // namespace budget
