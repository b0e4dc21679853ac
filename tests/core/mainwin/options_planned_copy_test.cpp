/*
 * Checks the planned-expense copy between periods: how a position in the offered list maps to a
 * period number, moving versus copying the rows of the Planowanie ledger, and the cases that yield
 * nothing. Each test builds an OptionsFixture with a period count and seeds planned rows through
 * addPlanned. It then scripts the copy choice on the fixture's ui and calls preparePlannedCopy.
 * Finally it inspects the returned copy, the source ledger and the session's periodModified flag.
 */
#include <gtest/gtest.h>

#include "budget/mainwin/planned_copy.h"
#include "common/cp1250.h"
#include "tests/core/mainwin/options_fixture.h"

namespace {

using namespace budget;
using testing_support::OptionsFixture;

// Row i gets amount 10 + i, so three rows hold 10, 11 and 12, which the move test reads back as
// row 2's 12.0.
void addPlanned(OptionsFixture& f, int rows) {
  Ledger& planned = f.session.period().ledger(LedgerKind::Planowanie);
  for (int i = 0; i < rows; ++i) planned.append({"20-03-2011", 10.0 + i, 3, "plan"});
}

TEST(PlannedCopy, ListPositionSkipsTheCurrentPeriod) {
  struct Case {
    int position;
    int current;
    int target;
  };
  // The offered list leaves out the current period, so positions before it map to position + 1 and
  // the rest to position + 2. With current 3, positions 0 and 1 give periods 1 and 2, while 2 and
  // 3 give 4 and 5. With current 4, position 2 gives 3.
  for (const Case c :
       {Case{0, 3, 1}, Case{1, 3, 2}, Case{2, 3, 4}, Case{3, 3, 5}, Case{0, 1, 2}, Case{2, 4, 3}}) {
    EXPECT_EQ(plannedCopyTarget(c.position, c.current), c.target)
        << "position " << c.position << ", current " << c.current;
  }
}

TEST(PlannedCopy, MovingEmptiesTheSourceAndCarriesTheRows) {
  OptionsFixture f(4);
  f.session.currentPeriod = 2;
  addPlanned(f, 3);
  // With period 2 current, the list reads okres 1, okres 3, okres 4, so position 2 targets period
  // 4; the true field asks for a move rather than a copy.
  f.ui.copyChoice = PlannedCopyChoice{2, true};
  const auto copy = preparePlannedCopy(f.session, f.ui);
  ASSERT_TRUE(copy);
  EXPECT_EQ(f.ui.offeredTargets, (std::vector<std::string>{"okres 1", "okres 3", "okres 4"}));
  EXPECT_EQ(copy->targetPeriod, 4);
  ASSERT_EQ(copy->rows->count(), 3);
  EXPECT_EQ(copy->rows->row(2).amount, 12.0);
  // A move leaves the current period's planned ledger empty and marks the period modified.
  EXPECT_TRUE(f.session.period().ledger(LedgerKind::Planowanie).empty());
  EXPECT_TRUE(f.session.periodModified);
}

TEST(PlannedCopy, CopyingKeepsTheSource) {
  OptionsFixture f(2);
  addPlanned(f, 2);
  f.ui.copyChoice = PlannedCopyChoice{0, false};
  const auto copy = preparePlannedCopy(f.session, f.ui);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->targetPeriod, 1);
  // A copy leaves the source rows in place and the modified flag clear.
  EXPECT_EQ(f.session.period().ledger(LedgerKind::Planowanie).count(), 2);
  EXPECT_FALSE(f.session.periodModified);
}

TEST(PlannedCopy, NothingWithOnePeriodOrWithoutATarget) {
  {
    OptionsFixture f(1);
    EXPECT_FALSE(preparePlannedCopy(f.session, f.ui));
    // With a single period, exactly one message is shown and the choice dialog is never opened.
    ASSERT_EQ(f.ui.messages.shown().size(), 1u);
    EXPECT_EQ(f.ui.messages.shown()[0].text,
              "Baza zawiera tylko jeden okres. Kopiowanie niemożliwe");
    EXPECT_EQ(f.ui.messages.shown()[0].title, "Kopiowanie niemożliw");
    EXPECT_EQ(f.ui.dialogsShown, 0);
  }
  // Three choices that give no copy: none at all, a negative position, and position 2, which lies
  // past the two targets offered when three periods exist.
  for (const std::optional<PlannedCopyChoice> choice :
       {std::optional<PlannedCopyChoice>(), std::optional(PlannedCopyChoice{-1, true}),
        std::optional(PlannedCopyChoice{2, true})}) {
    OptionsFixture f(3);
    addPlanned(f, 1);
    f.ui.copyChoice = choice;
    EXPECT_FALSE(preparePlannedCopy(f.session, f.ui));
    // After each refusal the source row is still there and the period is not marked modified.
    EXPECT_EQ(f.session.period().ledger(LedgerKind::Planowanie).count(), 1);
    EXPECT_FALSE(f.session.periodModified);
  }
}

}  // namespace
