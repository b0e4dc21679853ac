#include "common/amount.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
  const char* typed;
  double expected;
};

TEST(ParseAmount, ReadsTypedAmountsAsTheEntryDialogsDo) {
  const AmountCase cases[] = {
      {"", 0.0},
      {"12", 12.0},
      {"12,5", 12.5},
      {"12.5", 12.5},
      {"12.345", 12.34},
      {"12,a5", 12.5},
      {"1 000", 0.0},
      {"-5", 0.0},
      {"12,", 12.0},
      {",5", 0.5},
      {"0,07x9", 0.07},
      {"abc", 0.0},
      {"99999999,99", 99999999.99},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(common::parseAmount(c.typed), c.expected) << '"' << c.typed << '"';
  }
}

TEST(FormatAmount, UsesTwoDecimalsAndTheGivenSeparator) {
  EXPECT_EQ(common::formatAmount(12.5, ','), "12,50");
  EXPECT_EQ(common::formatAmount(1234567.891, '.'), "1234567.89");
  EXPECT_EQ(common::formatAmount(-3.456, ','), "-3,46");
  EXPECT_EQ(common::formatAmount(-0.001, ','), "0,00");
  EXPECT_EQ(common::formatAmount(0, ','), "0,00");
}

}  // namespace
