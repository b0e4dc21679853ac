// The options of the "Wykresy" tab: the first showing, the list changes
// and the radio buttons they select, the span "Rysuj" gives each chart, and
// the colour lists.

#include "budget/charts/chart_options.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"

namespace {

using namespace budget;

// Every test starts from a ChartOptions that has not been initialised, with the clock fixed at 15
// March 2011.
class ChartOptionsTest : public ::testing::Test {
 protected:
  testing_support::FixedFormats fixed_;  // 15 March 2011
  const common::Formats& formats() const { return fixed_.formats; }
  ChartOptions options_;
};

// Only the first call returns true. The month list counts from zero, so March is index 2. The
// month-year and year lists both start at 1980, so 2011 is index 31.
TEST_F(ChartOptionsTest, FirstShowingTakesTodayAndSelectsTheYearChart) {
  ASSERT_TRUE(options_.initialise(formats()));
  EXPECT_EQ(options_.mc(), "03-2011");
  EXPECT_EQ(options_.rk(), "2011");
  EXPECT_EQ(options_.kind(), ChartKind::Year);
  EXPECT_TRUE(options_.seriesEditable());
  EXPECT_EQ(options_.monthIndex(formats()), 2);
  EXPECT_EQ(options_.monthYearIndex(formats()), 2011 - 1980);
  EXPECT_EQ(options_.yearIndex(formats()), 2011 - 1980);
  for (const std::string* date : {&options_.dates.balanceFrom, &options_.dates.balanceTo,
                                  &options_.dates.forecastFrom, &options_.dates.forecastTo}) {
    EXPECT_EQ(*date, "15-03-2011");
  }
}

// Month index 6 is July and keeps the year already chosen, giving "07-2011". The clock moves to
// 2012, yet the second initialise returns false and keeps every selection and date.
TEST_F(ChartOptionsTest, OnlyTheFirstShowingOfARunInitialises) {
  options_.initialise(formats());
  options_.selectMonth(6, '-');
  options_.choose(ChartKind::Balance);
  options_.dates.balanceFrom = "01-01-2011";
  fixed_.clock.set({2012, 8, 1});
  EXPECT_FALSE(options_.initialise(formats()));
  EXPECT_EQ(options_.mc(), "07-2011");
  EXPECT_EQ(options_.kind(), ChartKind::Balance);
  EXPECT_EQ(options_.dates.balanceFrom, "01-01-2011");
}

// Choosing Balance makes the series colours not editable. A pick in any list switches the chart
// kind to that list's chart. A month-year pick at index 0 sets the year to 1980 but keeps the
// month, written with the given separator. A year pick changes rk only and leaves mc as it was.
TEST_F(ChartOptionsTest, EachListSelectsItsChart) {
  options_.initialise(formats());
  options_.choose(ChartKind::Balance);
  EXPECT_FALSE(options_.seriesEditable());
  options_.selectMonth(11, '-');
  EXPECT_EQ(options_.kind(), ChartKind::Month);
  EXPECT_EQ(options_.mc(), "12-2011");

  options_.choose(ChartKind::Forecast);
  options_.selectMonthYear(0, '.');
  EXPECT_EQ(options_.kind(), ChartKind::Month);
  EXPECT_EQ(options_.mc(), "12.1980");

  options_.selectYear(50);
  EXPECT_EQ(options_.kind(), ChartKind::Year);
  EXPECT_EQ(options_.rk(), "2030");
  EXPECT_EQ(options_.mc(), "12.1980");
}

// mc is "02-2011" and rk is "2012". The dates are, in order, balance from, balance to, forecast
// from and forecast to. A month span always ends on day 31, even in February. A forecast date of
// month 13 is passed through unchecked.
TEST_F(ChartOptionsTest, SpanOfEachChart) {
  options_.initialise(formats());
  options_.selectMonth(1, '-');
  options_.selectYear(2012 - 1980);
  options_.dates = {"20-05-2011", "10-05-2011", "  -  -    ", "01-13-2011"};
  struct Case {
    ChartKind kind;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {ChartKind::Month, "01-02-2011", "31-02-2011"},
      {ChartKind::Year, "01-01-2012", "31-12-2012"},
      {ChartKind::Balance, "20-05-2011", "10-05-2011"},   // reversed stays reversed
      {ChartKind::Forecast, "15-03-2011", "01-13-2011"},  // blanks give today
  };
  for (const Case& c : cases) {
    options_.choose(c.kind);
    const DateRange span = options_.span(formats());
    EXPECT_EQ(span.from, c.from) << static_cast<int>(c.kind);
    EXPECT_EQ(span.to, c.to) << static_cast<int>(c.kind);
  }
}

// Without initialise, mc and rk are still empty, so both ends of each span fall back to today.
TEST_F(ChartOptionsTest, UnreadableMonthAndYearFallBackToToday) {
  // Never shown: the hidden fields are still empty.
  options_.choose(ChartKind::Month);
  EXPECT_EQ(options_.span(formats()).from, "15-03-2011");
  options_.choose(ChartKind::Year);
  EXPECT_EQ(options_.span(formats()).to, "15-03-2011");
}

// The list items are CP1250 bytes; item 7 is plain ASCII and is compared directly. Items 1 to 7
// map to the same colours for every series. Item 0 and the out-of-range -1 give the series' own
// colour: red for expenses, blue for income and green for planned.
TEST(ChartColours, EachListItemGivesItsColourAndTheDefaultIsTheSeriesOwn) {
  const auto items = colourListItems();
  EXPECT_EQ(common::cp1250ToUtf8(items[0]), "(Domyślny)");
  EXPECT_EQ(common::cp1250ToUtf8(items[6]), "Żółty");
  EXPECT_EQ(items[7], "Purpurowy");
  const Rgb listed[] = {{255, 0, 0}, {0, 0, 255},   {0, 128, 0},  {128, 128, 128},
                        {0, 0, 0},   {255, 255, 0}, {128, 0, 128}};
  for (const ChartSeries series :
       {ChartSeries::Expenses, ChartSeries::Income, ChartSeries::Planned}) {
    for (int item = 1; item < kColourListSize; ++item) {
      EXPECT_EQ(seriesColour(series, item), listed[item - 1]) << item;
    }
  }
  EXPECT_EQ(seriesColour(ChartSeries::Expenses, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(seriesColour(ChartSeries::Income, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(seriesColour(ChartSeries::Planned, 0), (Rgb{0, 128, 0}));
  EXPECT_EQ(seriesColour(ChartSeries::Planned, -1), (Rgb{0, 128, 0}));
}

}  // namespace
