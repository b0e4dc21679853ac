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
  EXPECT_EQ(cp("a€b"), "a\x80" "b");
  EXPECT_EQ(cp("日本"), "??");
  EXPECT_EQ(cp("x\xC3"), "x?");  // truncated UTF-8 sequence
  EXPECT_EQ(cp("😀"), "?");
}

TEST(UpperPolish, CapitalisesAsciiAndPolishLettersOnly) {
  EXPECT_EQ(cp1250ToUtf8(common::upperPolish(cp("żółć"))), "ŻÓŁć");
  EXPECT_EQ(cp1250ToUtf8(common::upperPolish(cp("ąęłńóśźż abc ĄĘ 1-2"))), "ĄĘŁŃÓŚŹŻ ABC ĄĘ 1-2");
}

}  // namespace
