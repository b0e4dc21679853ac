/*
 * Checks reading and writing money amounts. readAmount turns typed Windows-1250 text into an
 * optional double. It takes a comma or dot before the decimals and spaces, tabs or the nbsp byte
 * between digit groups, and gives nullopt for any text it cannot read in full. acceptAmountText
 * shows a message for such text, and parseAmount gives 0 for it. formatAmount prints two rounded
 * decimals with the given separator and never shortens a large value.
 */
#include "common/amount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scripted_messages.h"

namespace {

struct AmountCase {
  std::string typed;  // Windows-1250
  // nullopt means the text must be refused.
  std::optional<double> expected;
};

TEST(ReadAmount, ReadsWhatPeopleTypeAndRefusesTheRest) {
  const std::string nbsp = "\xA0";
  // Reading cuts off past two decimals instead of rounding: "0,079" gives 0.07, while formatAmount
  // rounds -3.456 to -3,46. Empty or blank text reads as 0.
  const AmountCase cases[] = {
      {"", 0.0},
      {"   ", 0.0},
      {"12", 12.0},
      {"12,5", 12.5},
      {"12.5", 12.5},
      {"12,", 12.0},
      {",5", 0.5},
      {" 12,50 ", 12.5},
      {"1 234,00", 1234.0},
      {"1" + nbsp + "234" + nbsp + "567,89", 1234567.89},
      {"1\t000", 1000.0},
      {"-5", -5.0},
      {"-1 234,5", -1234.5},
      {"999999999999,99", 999999999999.99},
      {"000000000000012", 12.0},
      {"12.345", 12.34},
      {"0,079", 0.07},
      // cannot be read: nothing typed is changed silently
      {"12,a5", std::nullopt},
      {"0,07x9", std::nullopt},
      {"abc", std::nullopt},
      {"12 zł", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"- 5", std::nullopt},
      {"5-", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1 234 ,5", std::nullopt},
      {"1000000000000", std::nullopt},
      {std::string(320, '9'), std::nullopt},
  };
  // ASSERT ends the loop at the first case whose readability differs, before either optional could
  // be dereferenced while empty.
  for (const auto& c : cases) {
    const auto read = common::readAmount(c.typed);
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << c.typed << '"';
    if (read) {
      EXPECT_DOUBLE_EQ(*read, *c.expected) << '"' << c.typed << '"';
    }
  }
}

TEST(ReadAmount, AnAmountThatCannotBeReadIsRefusedWithItsMessage) {
  testing_support::ScriptedMessages messages;
  EXPECT_TRUE(common::acceptAmountText("1 234,00", messages));
  // Empty text is accepted with no message, matching readAmount's 0.
  EXPECT_TRUE(common::acceptAmountText("", messages));
  EXPECT_TRUE(messages.shown().empty());

  EXPECT_FALSE(common::acceptAmountText("12,a5", messages));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].kind, "info");
  EXPECT_EQ(messages.shown()[0].text, "Niepoprawna kwota");
  EXPECT_EQ(messages.shown()[0].title, "Uwaga");
  EXPECT_DOUBLE_EQ(common::parseAmount("12,a5"), 0.0);
  // What the program formats itself reads back whatever its size.
  EXPECT_DOUBLE_EQ(common::parseAmount(common::formatAmount(1e15, '.')), 1e15);
}

TEST(FormatAmount, UsesTwoDecimalsAndTheGivenSeparator) {
  EXPECT_EQ(common::formatAmount(12.5, ','), "12,50");
  EXPECT_EQ(common::formatAmount(1234567.891, '.'), "1234567.89");
  EXPECT_EQ(common::formatAmount(-3.456, ','), "-3,46");
  // -0.001 rounds to zero and is printed without a minus sign.
  EXPECT_EQ(common::formatAmount(-0.001, ','), "0,00");
  EXPECT_EQ(common::formatAmount(0, ','), "0,00");
}

TEST(FormatAmount, NeverCutsALargeAmount) {
  const std::string shown = common::formatAmount(1e80, ',');
  // 1e80 is printed with all 81 digits of its integer part, followed by ",00".
  EXPECT_EQ(shown.size(), 81u + 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), ",00");
  // The largest amount accepted in the table above survives formatting and reading back.
  EXPECT_EQ(common::readAmount(common::formatAmount(999999999999.99, ',')), 999999999999.99);
}

}  // namespace
