// Changing the register in memory: adding up to the capacity, deleting,
// clearing, sorting, and reading typed counter states and dates.

#include <gtest/gtest.h>

#include <cmath>

#include "verozize/meter_register.h"

namespace verozize {
namespace {

// Readings are numbered from 1, so the loop runs up to and including count() and collects one
// (kind, date) pair for each stored reading; an empty register gives an empty vector.
std::vector<std::pair<int, std::string>> kindsAndDates(const MeterRegister& data) {
  std::vector<std::pair<int, std::string>> result;
  for (int i = 1; i <= data.count(); ++i) {
    result.emplace_back(data.reading(i).kind(), std::string(data.reading(i).date()));
  }
  return result;
}

TEST(MeterRegister, TheThousandFirstReadingIsRefusedAndNothingChanges) {
  MeterRegister data;
  // Values run from 0 to kReadingSlots - 1, so the last accepted reading can be told apart from
  // the refused one, whose value is 5.
  for (int i = 0; i < kReadingSlots; ++i) ASSERT_TRUE(data.AddReading(1, "01-01-2020", i));
  EXPECT_TRUE(data.full());
  EXPECT_FALSE(data.AddReading(2, "02-02-2020", 5));
  EXPECT_EQ(data.count(), kReadingSlots);
  // The last slot still holds kReadingSlots - 1, the value of the last accepted reading, so the
  // refused add overwrote nothing.
  EXPECT_EQ(data.reading(kReadingSlots).value(), kReadingSlots - 1);
}

TEST(MeterRegister, DeletingMovesWholeSlotsUpAndEmptiesTheRest) {
  MeterRegister data;
  for (int i = 1; i <= 5; ++i) {
    data.AddReading(i, "0" + std::to_string(i) + "-01-2020", i * 10);
    // Byte 30 is written through bytes() and not through a typed field, so the test can tell
    // whether deleting moves whole slots or only the typed fields.
    data.reading(i).bytes()[30] = static_cast<std::uint8_t>(i);  // reserved byte
  }
  // Removes readings 2 through 3 inclusive: the count drops from 5 to 3, and readings 4 and 5 move
  // up into slots 2 and 3.
  data.DeleteReadings(2, 3);
  ASSERT_EQ(data.count(), 3);
  EXPECT_EQ(data.reading(2).kind(), 4);
  EXPECT_EQ(data.reading(2).bytes()[30], 4);  // the reserved bytes moved with their reading
  EXPECT_EQ(data.reading(3).value(), 50);
  for (int i = 4; i <= 5; ++i) {
    EXPECT_EQ(data.reading(i).kind(), 0);
    EXPECT_TRUE(data.reading(i).date().empty());
    EXPECT_EQ(data.reading(i).value(), 0);
  }
  // After a recount the count must still be 3, so the zeroed slots 4 and 5 are not counted as
  // readings.
  data.RecountReadings();
  EXPECT_EQ(data.count(), 3);
}

TEST(MeterRegister, ClearingEmptiesTheReadingsAndRestoresTheDefaultKinds) {
  MeterRegister data;
  data.kind(2).setName("Prąd");
  data.kind(2).setPrice(65);
  data.AddReading(2, "01-01-2020", 1);
  // Clearing resets more than the readings: it also puts the renamed, priced kind 2 back to its
  // default name and a price of 0.
  data.ClearMeterRegister();
  EXPECT_EQ(data.count(), 0);
  EXPECT_TRUE(data.reading(1).date().empty());
  EXPECT_EQ(data.kind(2).name(), "Gaz");
  EXPECT_EQ(data.kind(2).price(), 0);
}

TEST(MeterRegister, SortingGroupsByKindThenDate) {
  MeterRegister data;
  data.AddReading(3, "05-03-2021", 1);
  data.AddReading(1, "10-02-2021", 2);
  data.AddReading(3, "01-01-2021", 3);
  data.AddReading(1, "09-02-2020", 4);
  // The readings end up ordered by kind number and, within a kind, by date, so kind 3's
  // "01-01-2021", added third, moves ahead of "05-03-2021".
  data.SortMeterRegister();
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "09-02-2020"}, {1, "10-02-2021"}, {3, "01-01-2021"}, {3, "05-03-2021"}};
  EXPECT_EQ(kindsAndDates(data), expected);
}

TEST(MeterRegister, SortingKeepsReadingsOfUnknownKindsAfterTheOthers) {
  MeterRegister data;
  data.AddReading(41, "01-01-2021", 1);
  data.AddReading(2, "05-01-2021", 2);
  data.AddReading(-3, "01-01-2019", 3);
  data.AddReading(2, "01-01-2021", 4);
  // Kind 2 comes first, and kinds 41 and -3 follow in the order they were added, even though -3 is
  // smaller and has the earlier date.
  data.SortMeterRegister();
  const std::vector<std::pair<int, std::string>> expected = {
      {2, "01-01-2021"}, {2, "05-01-2021"}, {41, "01-01-2021"}, {-3, "01-01-2019"}};
  EXPECT_EQ(kindsAndDates(data), expected);
}

TEST(MeterRegister, AnUnreadableDateIsNeverMovedByAComparison) {
  MeterRegister data;
  data.AddReading(1, "05-01-2021", 1);
  data.AddReading(1, "  -  -    ", 2);
  data.AddReading(1, "01-01-2021", 3);
  // The blank date is never ordered against its neighbours, so it stays in slot 2 while the two
  // readable dates around it swap.
  data.SortMeterRegister();
  EXPECT_EQ(data.reading(1).date(), "01-01-2021");
  EXPECT_EQ(data.reading(2).date(), "  -  -    ");
  EXPECT_EQ(data.reading(3).date(), "05-01-2021");
}

TEST(ParseMeterValue, ReadsDigitsAndAtMostTwoDecimals) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"123", 123},  {"12,5", 12.5}, {"12.5", 12.5}, {"7.129", 7.12}, {"-3", 0},
      {"1 000", 0},  {"12.", 12},    {"abc", 0},     {"12,a5", 12.5}, {",5", 0.5},
      {"0,499", 0.49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ParseMeterValue(c.text), c.expected);
  }
}

TEST(ParseMeterValue, AnEmptyTextFails) {
  // An empty text and a lone separator throw, unlike "abc", which reads as 0.
  EXPECT_THROW(ParseMeterValue(""), MeterValueError);
  EXPECT_THROW(ParseMeterValue(","), MeterValueError);
}

TEST(MeterValueField, BlanksBetweenGroupsAreDroppedAndUnreadableTextsRefused) {
  const struct {
    const char* typed;
    std::optional<std::string> given;
  } cases[] = {
      {"15 020,5", "15020,5"}, {"1\xA0" "000.25", "1000.25"}, {" 12 ", "12"},
      {"", ""},                {"  ", ""},                    {"7,129", "7,129"},
      {"-3", std::nullopt},    {"+3", std::nullopt},          {"12a", std::nullopt},
      {"1,2,3", std::nullopt}, {",", std::nullopt},           {"1 0 0 0 0 0 0 0 0 0 0 0 0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(meterValueFromField(c.typed), c.given);
  }
  // The field's output feeds the parser: "15 020,5" becomes "15020,5" and then 15020.5.
  EXPECT_DOUBLE_EQ(ParseMeterValue(*meterValueFromField("15 020,5")), 15020.5);
}

TEST(CompareMeterDates, ComparesDigitsWhateverTheSeparators) {
  EXPECT_EQ(CompareMeterDates("31-12-2004", "01-01-2005"), 0);
  EXPECT_EQ(CompareMeterDates("01-01-2005", "31-12-2004"), 2);
  EXPECT_EQ(CompareMeterDates("01.02.2005", "01-02-2005"), 1);
  // Equal digits with different separators give 1, a date without digits gives 6, and swapping the
  // two readable dates turns 0 into 2.
  EXPECT_EQ(CompareMeterDates("ab-cd-efgh", "01-01-2005"), 6);
}

}  // namespace
}  // namespace verozize
