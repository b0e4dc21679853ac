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

// The step each character position takes when scrambling: odd positions
// add their key byte, even positions subtract it. One table per key offset,
// for every position of the longest field (string[255]).
using Steps = std::array<std::int16_t, 256>;

constexpr Steps stepsFor(KeyOffset offset) {
  Steps steps{};
  for (std::size_t j = 1; j < steps.size(); ++j) {
    const std::size_t index = offset == KeyOffset::Position ? j : j - 1;
    const auto k = static_cast<std::int16_t>(kFileKey[index % kFileKeyLength]);
    steps[j] = j % 2 == 1 ? k : static_cast<std::int16_t>(-k);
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

// Adds (direction +1) or subtracts (-1) each position's step. A period file
// holds ~28000 fields, so this is one branch-free loop over a table that
// the compiler can vectorise.
template <int Direction, Wrap W>
void transform(FieldBytes field, const Steps& steps) {
  for (std::size_t j = 1; j < field.size(); ++j) {
    int v = field[j] + Direction * steps[j];
    if constexpr (W == Wrap::By255) {
      // An addition lands in 1..510 and a subtraction in -255..254, so only
      // one of the two corrections can apply.
      v -= v > 255 ? 255 : 0;
      v += v < 0 ? 255 : 0;
    }
    field[j] = static_cast<std::uint8_t>(v);
  }
}

}  // namespace

const FileKey& fileKey() { return kFileKey; }

std::uint8_t keyByteFor(std::size_t position, KeyOffset offset) {
  const std::size_t index = offset == KeyOffset::Position ? position : position - 1;
  return kFileKey[index % kFileKeyLength];
}

void scrambleText(FieldBytes field, KeyOffset offset) {
  transform<+1, Wrap::By255>(field, stepsOf(offset));
}

void unscrambleText(FieldBytes field, KeyOffset offset) {
  transform<-1, Wrap::By255>(field, stepsOf(offset));
}

void scrambleDate(FieldBytes field) {
  transform<+1, Wrap::By256>(field, kStepsFromPositionMinusOne);
}

void unscrambleDate(FieldBytes field) {
  transform<-1, Wrap::By256>(field, kStepsFromPositionMinusOne);
}

void scrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform<-1, Wrap::By255>(field, stepsOf(offset));
}

void unscrambleReversedText(FieldBytes field, KeyOffset offset) {
  transform<+1, Wrap::By255>(field, stepsOf(offset));
}

}  // namespace budget
