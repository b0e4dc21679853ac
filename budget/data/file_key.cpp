#include "budget/data/file_key.h"

namespace budget {
namespace {

// Every byte is non-zero, so every position of a field is really scrambled.
constexpr FileKey kFileKey = {
    0x3B, 0x71, 0x12, 0x5C, 0x27, 0x88, 0x4E, 0x19, 0x63, 0x35,  //
    0x7A, 0x0D, 0x56, 0x2F, 0x94, 0x41, 0x6B, 0x1E, 0x83, 0x38,  //
    0x5F, 0x24, 0x77, 0x0A, 0x4C, 0x91, 0x2B, 0x66, 0x15, 0x7E,  //
    0x33, 0x58, 0x0F, 0x86, 0x49, 0x21, 0x6E, 0x3D, 0x97, 0x52,  //
};

// Adding and subtracting with the wrap by 255 that the stored files use.
std::uint8_t addWrap255(std::uint8_t c, std::uint8_t k) {
  const int v = c + k;
  return static_cast<std::uint8_t>(v > 255 ? v - 255 : v);
}

std::uint8_t subtractWrap255(std::uint8_t c, std::uint8_t k) {
  const int v = c - k;
  return static_cast<std::uint8_t>(v < 0 ? v + 255 : v);
}

std::uint8_t addMod256(std::uint8_t c, std::uint8_t k) { return static_cast<std::uint8_t>(c + k); }
std::uint8_t subtractMod256(std::uint8_t c, std::uint8_t k) {
  return static_cast<std::uint8_t>(c - k);
}

// Applies `odd` to odd positions and `even` to even ones, each with its key
// byte; a template so that the steps inline (a period holds ~28000 fields).
template <typename OddStep, typename EvenStep>
void transform(FieldBytes field, KeyOffset offset, OddStep odd, EvenStep even) {
  for (std::size_t j = 1; j < field.size(); ++j) {
    const std::uint8_t k = keyByteFor(j, offset);
    field[j] = (j % 2 == 1) ? odd(field[j], k) : even(field[j], k);
  }
}

}  // namespace

const FileKey& fileKey() { return kFileKey; }

std::uint8_t keyByteFor(std::size_t position, KeyOffset offset) {
  const std::size_t index = offset == KeyOffset::Position ? position : position - 1;
  return kFileKey[index % kFileKeyLength];
}

void scrambleText(FieldBytes field, KeyOffset offset) {
  transform(field, offset, addWrap255, subtractWrap255);
}

void unscrambleText(FieldBytes field, KeyOffset offset) {
  transform(field, offset, subtractWrap255, addWrap255);
}

void scrambleDate(FieldBytes field) {
  transform(field, KeyOffset::PositionMinusOne, addMod256, subtractMod256);
}

void unscrambleDate(FieldBytes field) {
  transform(field, KeyOffset::PositionMinusOne, subtractMod256, addMod256);
}

void scrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform(field, offset, subtractWrap255, addWrap255);
}

void unscrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform(field, offset, addWrap255, subtractWrap255);
}

}  // namespace budget
