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

// What scrambling does at each character position: odd positions add their
// key byte, even positions subtract it. One table per key offset, for every
// position of the longest field (string[255]).
struct Steps {
  std::array<std::uint8_t, 256> add{};
  std::array<std::uint8_t, 256> subtract{};
};

constexpr Steps stepsFor(KeyOffset offset) {
  Steps steps;
  for (std::size_t j = 1; j < steps.add.size(); ++j) {
    const std::size_t index = offset == KeyOffset::Position ? j : j - 1;
    (j % 2 == 1 ? steps.add : steps.subtract)[j] = kFileKey[index % kFileKeyLength];
  }
  return steps;
}

constexpr Steps kStepsFromPositionMinusOne = stepsFor(KeyOffset::PositionMinusOne);
constexpr Steps kStepsFromPosition = stepsFor(KeyOffset::Position);

const Steps& stepsOf(KeyOffset offset) {
  return offset == KeyOffset::Position ? kStepsFromPosition : kStepsFromPositionMinusOne;
}

// Whether a field's bytes wrap by 255 (the text schemes, which therefore
// cannot keep the bytes 0 and 255 apart) or by 256 (dates).
enum class Wrap { By255, By256 };

// Adds `add` and then subtracts `subtract` at each position (one of the two
// is zero there). A period file holds ~28000 fields, so this is one
// branch-free loop over byte tables that the compiler can vectorise: the
// wrap by 255 is the wrap by 256 with one more step whenever a byte carried
// past 255 or borrowed below 0.
template <Wrap W>
void transform(FieldBytes field, const std::array<std::uint8_t, 256>& add,
               const std::array<std::uint8_t, 256>& subtract) {
  for (std::size_t j = 1; j < field.size(); ++j) {
    auto sum = static_cast<std::uint8_t>(field[j] + add[j]);
    if constexpr (W == Wrap::By255) sum = static_cast<std::uint8_t>(sum + (sum < add[j]));
    auto difference = static_cast<std::uint8_t>(sum - subtract[j]);
    if constexpr (W == Wrap::By255) {
      difference = static_cast<std::uint8_t>(difference - (sum < subtract[j]));
    }
    field[j] = difference;
  }
}

}  // namespace

const FileKey& fileKey() { return kFileKey; }

std::uint8_t keyByteFor(std::size_t position, KeyOffset offset) {
  const std::size_t index = offset == KeyOffset::Position ? position : position - 1;
  return kFileKey[index % kFileKeyLength];
}

void scrambleText(FieldBytes field, KeyOffset offset) {
  transform<Wrap::By255>(field, stepsOf(offset).add, stepsOf(offset).subtract);
}

void unscrambleText(FieldBytes field, KeyOffset offset) {
  transform<Wrap::By255>(field, stepsOf(offset).subtract, stepsOf(offset).add);
}

void scrambleDate(FieldBytes field) {
  transform<Wrap::By256>(field, kStepsFromPositionMinusOne.add,
                         kStepsFromPositionMinusOne.subtract);
}

void unscrambleDate(FieldBytes field) {
  transform<Wrap::By256>(field, kStepsFromPositionMinusOne.subtract,
                         kStepsFromPositionMinusOne.add);
}

void scrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform<Wrap::By255>(field, stepsOf(offset).subtract, stepsOf(offset).add);
}

void unscrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform<Wrap::By255>(field, stepsOf(offset).add, stepsOf(offset).subtract);
}

}  // namespace budget
