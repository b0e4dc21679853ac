/*
 * Tests the date-range helpers: the year and month list items, the year and month pickers, and
 * confirmedRange. The pickers choose which list entry to show and turn a selection into an
 * inclusive from/to pair of dd-mm-yyyy texts. FixedFormats pins today at 15-03-2011, so expected
 * indexes and fallbacks stay fixed. A picker remembers its last selection, and later calls to show
 * it return that selection instead of today's date.
 */
#include "budget/analysis/date_ranges.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"

namespace {

using namespace budget;
using testing_support::FixedFormats;

// Both ends are compared as text, so expected values must use dashes even where the typed input
// used another separator.
void expectRange(const DateRange& range, const char* from, const char* to) {
  EXPECT_EQ(range.from, from);
  EXPECT_EQ(range.to, to);
}

TEST(DateRangeLists, YearsAndMonths) {
  const auto years = yearListItems();
  EXPECT_EQ(years.front(), "1980");
  EXPECT_EQ(years.back(), "2030");
  const auto months = monthListItems();
  EXPECT_EQ(common::cp1250ToUtf8(months[0]), "Styczeń");
  EXPECT_EQ(common::cp1250ToUtf8(months[9]), "Październik");
  EXPECT_EQ(months[11], common::cp("Grudzień"));
}

TEST(YearChoice, FirstShowingOffersTheCurrentYearThenTheLastChoice) {
  FixedFormats fixed;  // today is 15-03-2011
  YearChoice choice;
  const int shown = choice.indexToShow(fixed.formats);
  // 31 is 2011 minus 1980, the first list year.
  EXPECT_EQ(shown, 31);
  choice.select(shown);
  expectRange(choice.confirmed(fixed.formats), "01-01-2011", "31-12-2011");

  choice.select(0);
  // Moving the clock after a selection changes nothing: the remembered index 0 wins over the new
  // today.
  fixed.clock.set({2020, 6, 1});
  EXPECT_EQ(choice.indexToShow(fixed.formats), 0);
  expectRange(choice.confirmed(fixed.formats), "01-01-1980", "31-12-1980");
}

TEST(YearChoice, TodayOutsideTheListPicksTheNearestYear) {
  struct Case {
    int year;
    int index;
  };
  // Years before the list clamp to index 0 and years after it clamp to 50 (2030 - 1980). The same
  // holds for the month picker's year part.
  for (const Case c : {Case{1975, 0}, Case{1980, 0}, Case{2030, 50}, Case{2041, 50}}) {
    FixedFormats fixed;
    fixed.clock.set({c.year, 1, 1});
    EXPECT_EQ(YearChoice{}.indexToShow(fixed.formats), c.index) << c.year;
    MonthChoice month;
    EXPECT_EQ(month.indexesToShow(fixed.formats).year, c.index) << c.year;
  }
}

TEST(MonthChoice, FebruaryRunsFromTheFirstToTheThirtyFirst) {
  FixedFormats fixed;
  MonthChoice choice;
  const MonthChoice::Indexes first = choice.indexesToShow(fixed.formats);
  // Month indexes are zero-based, so March, today's month, is 2.
  EXPECT_EQ(first.month, 2);
  EXPECT_EQ(first.year, 31);
  choice.selectMonth(1, '-');  // "Luty"
  choice.selectYear(2012 - kFirstListYear, '-');
  EXPECT_EQ(choice.text(), "02-2012");
  const DateRange february = choice.confirmed(fixed.formats);
  // Every month range ends at day 31, so 31-02-2012 serves as the upper bound. inRange still takes
  // 29-02 and rejects an unreadable date.
  expectRange(february, "01-02-2012", "31-02-2012");
  for (const char* date : {"01-02-2012", "28-02-2012", "29-02-2012"}) {
    EXPECT_TRUE(inRange(date, february)) << date;
  }
  for (const char* date : {"31-01-2012", "01-03-2012", "15-02-2011", "garbage"}) {
    EXPECT_FALSE(inRange(date, february)) << date;
  }

  // After a selection the picker shows February (1) and 2012 (32), not today.
  const MonthChoice::Indexes again = choice.indexesToShow(fixed.formats);
  EXPECT_EQ(again.month, 1);
  EXPECT_EQ(again.year, 32);
}

TEST(MonthChoice, EachPartChangesAlone) {
  FixedFormats fixed;
  MonthChoice choice;
  choice.selectMonth(11, '-');
  choice.selectYear(0, '-');
  // Changing the month after the year leaves the year part at 1980.
  choice.selectMonth(4, '-');
  EXPECT_EQ(choice.text(), "05-1980");
  expectRange(choice.confirmed(fixed.formats), "01-05-1980", "31-05-1980");
}

TEST(RangeDialog, ResolvesExchangesAndFallsBackToToday) {
  FixedFormats fixed;
  struct Case {
    const char* from;
    const char* to;
    const char* expectedFrom;
    const char* expectedTo;
  };
  // Slashes and dots are rewritten with dashes, and reversed bounds are swapped. A blank mask
  // falls back to today at both ends. The incomplete "1 -05-2011" becomes today and the pair is
  // then ordered, so 15-03 ends up first. An impossible 31-02 passes through unchanged.
  const Case cases[] = {
      {"01/02/2011", "28.02.2011", "01-02-2011", "28-02-2011"},
      {"31-12-2011", "01-01-2011", "01-01-2011", "31-12-2011"},
      {"  -  -    ", "  -  -    ", "15-03-2011", "15-03-2011"},
      {"01-04-2011", "1 -05-2011", "15-03-2011", "01-04-2011"},  // incomplete: today
      {"31-02-2012", "31-02-2012", "31-02-2012", "31-02-2012"},
  };
  for (const Case& c : cases) {
    expectRange(confirmedRange(c.from, c.to, fixed.formats), c.expectedFrom, c.expectedTo);
  }
}

}  // namespace
