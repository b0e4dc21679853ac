/*
 * Checks conversion between UTF-8 and Windows-1250. cp maps each character to one byte, and maps
 * each character without a Windows-1250 form, or each piece of malformed UTF-8, to a single '?'.
 * cp1250ToUtf8 maps back. firstCharWithoutCp1250 gives the UTF-8 byte offset of the first such
 * character, and upperPolish capitalises Windows-1250 text.
 */
#include "common/cp1250.h"

#include <gtest/gtest.h>

#include "common/polish_case.h"

namespace {

using common::cp;
using common::cp1250ToUtf8;

TEST(Cp1250, PolishLettersRoundTrip) {
  const std::string polish = "zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
  const std::string bytes = cp(polish);
  EXPECT_EQ(bytes.size(), 35u);  // one byte per character
  EXPECT_EQ(static_cast<unsigned char>(cp("ą")[0]), 185);
  EXPECT_EQ(static_cast<unsigned char>(cp("Ż")[0]), 175);
  EXPECT_EQ(cp1250ToUtf8(bytes), polish);
}

TEST(Cp1250, CharactersWithoutAFormAreReplacedVisibly) {
  EXPECT_EQ(cp("a€b"),
            "a\x80"
            "b");
  // One '?' per character, not per byte: six UTF-8 bytes give two.
  EXPECT_EQ(cp("日本"), "??");
  EXPECT_EQ(cp("x\xC3"), "x?");  // truncated UTF-8 sequence
  EXPECT_EQ(cp("😀"), "?");
}

TEST(Cp1250, FindsTheFirstCharacterWithoutAForm) {
  EXPECT_EQ(common::firstCharWithoutCp1250("zażółć €„”"), std::nullopt);
  EXPECT_EQ(common::firstCharWithoutCp1250(""), std::nullopt);
  // Offsets count UTF-8 bytes: "ab " is 3 bytes.
  EXPECT_EQ(common::firstCharWithoutCp1250("ab Жx"), 3u);
  // "ą" takes two bytes in UTF-8, so the emoji starts at 2.
  EXPECT_EQ(common::firstCharWithoutCp1250("ą😀"), 2u);
  EXPECT_EQ(common::firstCharWithoutCp1250("x\xC3"), 1u);
}

TEST(Cp1250, MalformedUtf8NeverBecomesAnAsciiCharacter) {
  // Overlong forms of "/" and "." and an encoded surrogate are invalid UTF-8.
  EXPECT_EQ(cp("a\xC0\xAF"
               "b"),
            "a?b");
  EXPECT_EQ(cp("\xE0\x80\xAE"), "?");
  EXPECT_EQ(cp("\xF0\x80\x80\xAF"), "?");
  EXPECT_EQ(cp("\xED\xA0\x80"), "?");
  EXPECT_EQ(cp("\xF4\x90\x80\x80"), "?");  // beyond U+10FFFF
}

TEST(UpperPolish, CapitalisesAsciiAndPolishLettersOnly) {
  EXPECT_EQ(cp1250ToUtf8(common::upperPolish(cp("żółć"))), "ŻÓŁć");
  EXPECT_EQ(cp1250ToUtf8(common::upperPolish(cp("ąęłńóśźż abc ĄĘ 1-2"))), "ĄĘŁŃÓŚŹŻ ABC ĄĘ 1-2");
}

}  // namespace
