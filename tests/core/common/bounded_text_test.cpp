#include "common/bounded_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using common::BoundedText;

TEST(BoundedText, KeepsAtMostItsLimit) {
  BoundedText<4> text = "abcdefgh";
  EXPECT_EQ(text.view(), "abcd");
  text = std::string(300, 'x');
  EXPECT_EQ(text.size(), 4u);
}

// Only the significant bytes count: a text shortened in place still holds
// the old bytes past its length, and texts of other limits compare by bytes.
TEST(BoundedText, ComparesTheSignificantBytesOnly) {
  BoundedText<40> shortened = "abcdef";
  shortened = "ab";
  const BoundedText<40> fresh = "ab";
  const BoundedText<20> otherLimit = "ab";
  const BoundedText<2> cut = "abc";

  EXPECT_TRUE(shortened == fresh);
  EXPECT_TRUE(fresh == shortened);
  EXPECT_TRUE(shortened == otherLimit);
  EXPECT_TRUE(otherLimit == shortened);
  EXPECT_TRUE(cut == fresh);
  EXPECT_FALSE(shortened != "ab");
  EXPECT_TRUE("ab" == shortened);
  EXPECT_TRUE(std::string("ab") == shortened);
  EXPECT_TRUE(shortened != BoundedText<40>("abc"));
  EXPECT_TRUE(BoundedText<40>("a") != otherLimit);
  EXPECT_TRUE(BoundedText<40>() != otherLimit);
  EXPECT_TRUE(BoundedText<40>() == "");
}

}  // namespace
