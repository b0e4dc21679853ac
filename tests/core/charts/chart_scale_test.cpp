// The value scale of the charts: the step a person would choose and the
// labels with thousands set apart.

#include "budget/charts/chart_scale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "common/amount.h"

namespace {

using budget::ChartScale;

// One expected scale: the largest value, the step chosen for it and how many steps reach the top.
struct ScaleCase {
  double maximum;
  double step;
  int steps;
};

// For example, 1234.5 gets step 200 with 7 steps, reaching 1400. Going from 2000 to 2001 moves the
// step from 200 to 250, so 9 steps reach 2250. The tiny 0.001 still gets step 0.01 and one step.
// Each case also checks that top() reaches the maximum.
TEST(ChartScale, StepsOfOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
  const ScaleCase cases[] = {
      {1000.0, 100.0, 10},  {1234.5, 200.0, 7},  {2000.0, 200.0, 10}, {2001.0, 250.0, 9},
      {2400.0, 250.0, 10},  {2600.0, 500.0, 6},  {7.0, 1.0, 7},       {10.0, 1.0, 10},
      {23.0, 2.5, 10},      {0.3, 0.05, 6},      {0.05, 0.01, 5},     {0.001, 0.01, 1},
      {99999.0, 10000.0, 10}, {150000.0, 20000.0, 8}, {3.0, 0.5, 6},
  };
  for (const ScaleCase& c : cases) {
    const ChartScale scale = budget::niceScale(c.maximum);
    EXPECT_DOUBLE_EQ(scale.step, c.step) << c.maximum;
    EXPECT_EQ(scale.steps, c.steps) << c.maximum;
    EXPECT_GE(scale.top(), c.maximum) << c.maximum;
  }
}

// Zero, negative, NaN and infinite maxima all give a scale with no steps.
TEST(ChartScale, NothingToShowWithoutAMaximumAboveZero) {
  for (const double maximum : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(budget::niceScale(maximum).steps, 0) << maximum;
  }
}

struct LabelCase {
  double value;
  double step;
  const char* text;
};

// The decimals follow the step, not the value. A step of 0.05 gives two places ("0,25"), a step of
// 0.5 or 2.5 gives one, and a whole step gives none. The last argument is the decimal mark, and
// thousands are split by spaces.
TEST(ChartScale, LabelsSetThousandsApartAndShowTheStepsDecimals) {
  const LabelCase cases[] = {
      {0.0, 1000.0, "0"},         {1000.0, 1000.0, "1 000"},     {12500.0, 2500.0, "12 500"},
      {1250000.0, 250000.0, "1 250 000"}, {2.5, 0.5, "2,5"},     {0.25, 0.05, "0,25"},
      {100.0, 100.0, "100"},      {7.5, 2.5, "7,5"},             {-500.0, 250.0, "-500"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(budget::scaleLabel(c.value, ChartScale{c.step, 10}, ','), c.text) << c.value;
  }
  EXPECT_EQ(budget::scaleLabel(1.5, ChartScale{0.5, 4}, '.'), "1.5");
}

// A Qt program runs under the desktop's locale, whose printf writes a decimal
// comma; the labels must not take it for a digit to group.
TEST(ChartScale, LabelsIgnoreTheProcessLocale) {
  // The test is skipped where the locale is not installed. The results are captured first and the
  // C locale is restored before any check, so a failure cannot leave later tests under the Polish
  // locale.
  if (!std::setlocale(LC_NUMERIC, "pl_PL.UTF-8")) GTEST_SKIP() << "no pl_PL.UTF-8 locale";
  const std::string legend = budget::legendAmount(2690.84, ',');
  const std::string label = budget::scaleLabel(2.5, ChartScale{0.5, 4}, '.');
  const std::string amount = common::formatAmount(1234.5, '.');
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(legend, "2 690,84");
  EXPECT_EQ(label, "2.5");
  EXPECT_EQ(amount, "1234.50");
}

}  // namespace
