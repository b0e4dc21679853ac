#include <gtest/gtest.h>

#include <vector>

#include "budget/data/file_key.h"

namespace {

using namespace budget;

constexpr std::size_t kLongField = 255;

// A string[255] field whose character bytes are all `value`.
std::vector<std::uint8_t> filledField(std::uint8_t value) {
  std::vector<std::uint8_t> field(kLongField + 1, value);
  field[0] = 7;  // any length: the schemes cover all positions regardless
  return field;
}

TEST(TextScheme, EveryByteButZeroAnd255RoundTripsAtEveryPosition) {
  for (int value = 1; value <= 254; ++value) {
    auto field = filledField(static_cast<std::uint8_t>(value));
    scrambleText(field);
    EXPECT_NE(field, filledField(static_cast<std::uint8_t>(value)));
    unscrambleText(field);
    ASSERT_EQ(field, filledField(static_cast<std::uint8_t>(value))) << "byte " << value;
  }
}

TEST(TextScheme, ZeroAndFullBytesWrapBy255) {
  // Every key byte is non-zero, so the wrap by 255 shows at every position:
  // 255 at an odd position reads back as 0, 0 at an even one as 255.
  auto full = filledField(255);
  scrambleText(full);
  unscrambleText(full);
  auto zero = filledField(0);
  scrambleText(zero);
  unscrambleText(zero);
  EXPECT_EQ(full[0], 7);
  EXPECT_EQ(zero[0], 7);
  for (std::size_t j = 1; j <= kLongField; ++j) {
    EXPECT_EQ(full[j], j % 2 == 1 ? 0 : 255) << "position " << j;
    EXPECT_EQ(zero[j], j % 2 == 1 ? 0 : 255) << "position " << j;
  }
}

TEST(TextScheme, LengthByteIsNeverChanged) {
  auto field = filledField(100);
  field[0] = 0;
  scrambleText(field);
  EXPECT_EQ(field[0], 0);
  scrambleReversedText(field, KeyOffset::Position);
  scrambleDate(field);
  EXPECT_EQ(field[0], 0);
}

TEST(ReversedTextScheme, ExchangesTheDirectionsOfTheTextScheme) {
  for (KeyOffset offset : {KeyOffset::PositionMinusOne, KeyOffset::Position}) {
    auto reversed = filledField(90);
    auto text = filledField(90);
    scrambleReversedText(reversed, offset);
    unscrambleText(text, offset);
    EXPECT_EQ(reversed, text);
    for (int value = 1; value <= 254; ++value) {
      auto field = filledField(static_cast<std::uint8_t>(value));
      scrambleReversedText(field, offset);
      unscrambleReversedText(field, offset);
      ASSERT_EQ(field, filledField(static_cast<std::uint8_t>(value))) << "byte " << value;
    }
  }
}

TEST(DateScheme, EveryByteRoundTripsModulo256) {
  for (int value = 0; value <= 255; ++value) {
    std::vector<std::uint8_t> field(11, static_cast<std::uint8_t>(value));
    scrambleDate(field);
    for (std::size_t j = 1; j <= 10; ++j) {
      const int k = fileKey()[j - 1];
      const int expected = j % 2 == 1 ? value + k : value - k;
      ASSERT_EQ(field[j], static_cast<std::uint8_t>((expected + 256) % 256));
    }
    unscrambleDate(field);
    ASSERT_EQ(field, std::vector<std::uint8_t>(11, static_cast<std::uint8_t>(value)));
  }
}

// Each scheme against its definition, byte by byte: odd positions go one
// way by the position's key byte and even positions the other, wrapping by
// 255 (text schemes) or 256 (dates). Covers every byte value at every
// position of the longest field, with both key offsets.
TEST(Schemes, EveryByteAtEveryPositionFollowsTheDefinition) {
  using Scheme = void (*)(FieldBytes, KeyOffset);
  struct Case {
    const char* name;
    Scheme apply;
    int oddDirection;  // +1: odd positions add the key byte
    int wrap;
  };
  const Case cases[] = {
      {"scrambleText", scrambleText, +1, 255},
      {"unscrambleText", unscrambleText, -1, 255},
      {"scrambleReversedText", scrambleReversedText, -1, 255},
      {"unscrambleReversedText", unscrambleReversedText, +1, 255},
      {"scrambleDate", [](FieldBytes f, KeyOffset) { scrambleDate(f); }, +1, 256},
      {"unscrambleDate", [](FieldBytes f, KeyOffset) { unscrambleDate(f); }, -1, 256},
  };
  for (const Case& c : cases) {
    for (KeyOffset offset : {KeyOffset::PositionMinusOne, KeyOffset::Position}) {
      if (c.wrap == 256 && offset == KeyOffset::Position) continue;  // dates use one offset
      for (int value = 0; value <= 255; ++value) {
        auto field = filledField(static_cast<std::uint8_t>(value));
        c.apply(field, offset);
        ASSERT_EQ(field[0], 7) << c.name;
        for (std::size_t j = 1; j <= kLongField; ++j) {
          const int k = keyByteFor(j, offset);
          int expected = value + (j % 2 == 1 ? c.oddDirection : -c.oddDirection) * k;
          if (expected > 255) expected -= c.wrap;
          if (expected < 0) expected += c.wrap;
          ASSERT_EQ(field[j], expected) << c.name << ", byte " << value << ", position " << j;
        }
      }
    }
  }
}

TEST(KeyOffset, NotesStartOneKeyByteLater) {
  EXPECT_EQ(keyByteFor(1, KeyOffset::PositionMinusOne), fileKey()[0]);
  EXPECT_EQ(keyByteFor(41, KeyOffset::PositionMinusOne), fileKey()[0]);
  EXPECT_EQ(keyByteFor(1, KeyOffset::Position), fileKey()[1]);
  EXPECT_EQ(keyByteFor(40, KeyOffset::Position), fileKey()[0]);
  EXPECT_EQ(keyByteFor(255, KeyOffset::Position), fileKey()[15]);
}

}  // namespace
