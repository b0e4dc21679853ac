/*
 * Checks dd-mm-yyyy date texts. isDateText looks only at where the digits stand, so any separator
 * passes, while isExistingDate also needs a real calendar day. acceptDateText lets through a field
 * with no digit or an existing date, and otherwise shows "Niepoprawna data". The normalise
 * functions rewrite a readable date with '-' or fall back to today or to empty text.
 * compareDateText orders dates by year, month and day, and split, make and blank build or take
 * apart the ten-character form.
 */
#include "common/date_text.h"

#include <gtest/gtest.h>

#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"

namespace {

using common::DateOrder;

TEST(DateText, RecognisesDatesByDigitPositions) {
  EXPECT_TRUE(common::isDateText("01-02-2005"));
  EXPECT_TRUE(common::isDateText("01.02.2005"));
  // Letters as separators still pass, since only the digit positions are checked.
  EXPECT_TRUE(common::isDateText("01x02y2005"));
  EXPECT_FALSE(common::isDateText("1-02-2005"));
  EXPECT_FALSE(common::isDateText("01-02-205 "));
  EXPECT_FALSE(common::isDateText("  -  -    "));
  EXPECT_FALSE(common::isDateText("01-02-20055"));
}

TEST(DateText, OnlyDaysOfTheCalendarExist) {
  struct Case {
    const char* text;
    bool exists;
  };
  // Leap years follow the century rule: 2024 and 2000 have 29 February, while 2023 and 1900 do
  // not. Year 0000 is refused.
  const Case cases[] = {
      {"31-01-2026", true},  {"31-02-2026", false}, {"29-02-2024", true},  {"29-02-2023", false},
      {"29-02-2000", true},  {"29-02-1900", false}, {"31-04-2026", false}, {"30-04-2026", true},
      {"00-05-2026", false}, {"01-13-2026", false}, {"01-00-2026", false}, {"99-99-9999", false},
      {"01-01-0000", false}, {"31.12.9999", true},  {"  -  -    ", false}, {"1-1-2026", false},
  };
  for (const Case& c : cases) EXPECT_EQ(common::isExistingDate(c.text), c.exists) << c.text;
}

// A field with no digit keeps its dialog's meaning; a typed date must exist,
// and a half-typed one is refused rather than turned into another day.
TEST(DateText, DateFieldsAcceptOnlyDaysOfTheCalendarOrNothingTyped) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // The blank mask and empty text both count as nothing typed, and a partly typed field is
  // refused.
  const Case cases[] = {
      {"  -  -    ", true},  {"", true},           {"29-02-2024", true},
      {"31-02-2026", false}, {"15-03-20  ", false}, {"1 -  -    ", false},
      {"99-99-9999", false},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedMessages messages;
    EXPECT_EQ(common::acceptDateText(c.text, messages), c.accepted) << c.text;
    EXPECT_EQ(messages.texts(), c.accepted ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Niepoprawna data"})
        << c.text;
  }
}

TEST(DateText, NormalisesOrFallsBack) {
  testing_support::FixedFormats fixed;  // today is 15-03-2011
  EXPECT_EQ(common::normalizeDateOrToday("05/03/2006", fixed.formats), "05-03-2006");
  // An unreadable date gives the fixed today, not an error.
  EXPECT_EQ(common::normalizeDateOrToday("5-3-2006", fixed.formats), "15-03-2011");
  EXPECT_EQ(common::normalizeDateOrEmpty("05/03/2006", '-'), "05-03-2006");
  EXPECT_EQ(common::normalizeDateOrEmpty("5-3-2006", '-'), "");
}

TEST(DateText, ComparesByDigitsIgnoringSeparators) {
  struct Case {
    const char* a;
    const char* b;
    DateOrder expected;
  };
  // The text is read as day, month, year: 02-01-2005 is 2 January, which comes before 1 February.
  // An unreadable side on either end gives Invalid.
  const Case cases[] = {
      {"31-12-2004", "01-01-2005", DateOrder::Earlier},
      {"01-01-2005", "31-12-2004", DateOrder::Later},
      {"01-02-2005", "01.02.2005", DateOrder::Same},
      {"ab-cd-efgh", "01-01-2005", DateOrder::Invalid},
      {"01-01-2005", "", DateOrder::Invalid},
      {"02-01-2005", "01-02-2005", DateOrder::Earlier},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::compareDateText(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(DateText, SplitsAndMakes) {
  const auto parts = common::splitDateText("05-03-2006");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->day, 5);
  EXPECT_EQ(parts->month, 3);
  EXPECT_EQ(parts->year, 2006);
  EXPECT_FALSE(common::splitDateText("5-3-2006"));
  EXPECT_EQ(common::makeDateText(5, 3, 2006, '-'), "05-03-2006");
  // The year is padded to four digits.
  EXPECT_EQ(common::makeDateText(15, 11, 999, '-'), "15-11-0999");
  EXPECT_EQ(common::makeDateText(123, 1, 2006, '-').size(), 10u);  // cut to 10
  // The blank form of an empty field, which isDateText rejects and acceptDateText accepts.
  EXPECT_EQ(common::blankDateText('-'), "  -  -    ");
}

}  // namespace
