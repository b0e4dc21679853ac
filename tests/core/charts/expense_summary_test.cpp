// The expenses by group of the small chart on "Główne menu".

#include "budget/charts/expense_summary.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"

namespace {

using analysis_testing::PeriodFixture;
using budget::LedgerKind;

// Codes 1 to 10 spend 10 to 100, and code 10 gets another 5, making 105. Codes 10 down to 3 give
// the eight slices from 105 to 30, and codes 1 and 2 fold into the ninth. The negative group,
// income and planning are all outside the total of 555. Names lose their trailing spaces.
TEST(ExpenseSummary, EightLargestGroupsAndTheRestTogether) {
  PeriodFixture f;
  for (int code = 1; code <= 10; ++code) {
    f.add(LedgerKind::Rozchod, "05-03-2011", 10.0 * code, code);
  }
  f.add(LedgerKind::Rozchod, "06-03-2011", 5.0, 10);         // two rows of one group
  f.add(LedgerKind::Rozchod, "06-03-2011", -40.0, 11);       // a group below zero is left out
  f.add(LedgerKind::Przychod, "06-03-2011", 9999.0);         // income is not spending
  f.add(LedgerKind::Planowanie, "06-03-2011", 9999.0, 12);
  const auto slices = budget::largestExpenseGroups(f.period(), f.names());
  ASSERT_EQ(slices.size(), 9u);
  EXPECT_DOUBLE_EQ(slices[0].sum, 105.0);
  EXPECT_DOUBLE_EQ(slices[1].sum, 90.0);
  EXPECT_DOUBLE_EQ(slices[7].sum, 30.0);
  EXPECT_EQ(common::cp1250ToUtf8(slices[8].name), "pozostałe");
  EXPECT_DOUBLE_EQ(slices[8].sum, 30.0);  // 10 + 20
  double percents = 0.0;
  for (const auto& slice : slices) percents += slice.percent;
  EXPECT_NEAR(percents, 100.0, 1e-9);
  EXPECT_NEAR(slices[0].percent, 105.0 / 555.0 * 100.0, 1e-9);
  EXPECT_FALSE(slices[0].name.empty());
  EXPECT_NE(slices[0].name.back(), ' ');
}

// An empty period gives no slices. Two groups leave no remainder slice. Each of the two equal sums
// is half of 60, so 50%.
TEST(ExpenseSummary, FewGroupsAreAllNamedAndNoSpendingGivesNothing) {
  PeriodFixture f;
  EXPECT_TRUE(budget::largestExpenseGroups(f.period(), f.names()).empty());
  f.add(LedgerKind::Rozchod, "05-03-2011", 30.0, 2).add(LedgerKind::Rozchod, "05-03-2011", 30.0, 1);
  const auto slices = budget::largestExpenseGroups(f.period(), f.names());
  ASSERT_EQ(slices.size(), 2u);
  EXPECT_DOUBLE_EQ(slices[0].percent, 50.0);
  EXPECT_NE(slices[0].name, slices[1].name);  // equal sums keep the group order
}

}  // namespace
