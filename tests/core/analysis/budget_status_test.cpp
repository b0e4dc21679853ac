/*
 * Tests ComputeBudgetStatus, which sums a period's ledgers up to and including a given day, and
 * the helpers that turn its result into the 34 lines of title, value and count. PeriodFixture
 * builds the period one row at a time, and kDay is the cut-off day for most tests. Rows with
 * unreadable dates never count, done planning rows are left out, and a day that is not a complete
 * date gives zeros everywhere.
 */
#include "budget/analysis/budget_status.h"

#include <gtest/gtest.h>

#include "budget/analysis/grid_text.h"
#include "common/cp1250.h"
#include "tests/core/analysis/period_fixture.h"

namespace {

using namespace budget;
using analysis_testing::PeriodFixture;
using K = LedgerKind;

constexpr const char* kDay = "15-03-2011";

TEST(BudgetStatus, RowsOnTheDayCountRowsAfterItDoNot) {
  struct Case {
    K kind;
    int code;
    // Each case pairs a ledger and a group code with the figure of the result that ledger feeds.
    const StatusFigure& (*figure)(const BudgetStatus&);
  };
  const Case cases[] = {
      {K::Przychod, 0, [](const BudgetStatus& s) -> const StatusFigure& { return s.income; }},
      {K::Rozchod, 4, [](const BudgetStatus& s) -> const StatusFigure& { return s.expenses; }},
      {K::Planowanie, 9, [](const BudgetStatus& s) -> const StatusFigure& { return s.planned; }},
      {K::Ror1, 1,
       [](const BudgetStatus& s) -> const StatusFigure& { return s.accounts[0].operations[0]; }},
      {K::Ror3, 6,
       [](const BudgetStatus& s) -> const StatusFigure& { return s.accounts[2].operations[5]; }},
  };
  for (const Case& c : cases) {
    PeriodFixture f;
    // Only the rows of 15-03-2011 and 31-12-2010 fall on or before the day, giving 7 + 0.5 = 7.5
    // from two rows.
    f.add(c.kind, "15-03-2011", 7.0, c.code)
        .add(c.kind, "16-03-2011", 100.0, c.code)
        .add(c.kind, "1x-03-2011", 1000.0, c.code)  // unreadable: never counts
        .add(c.kind, "31-12-2010", 0.5, c.code);
    const BudgetStatus status = ComputeBudgetStatus(f.period(), kDay);
    EXPECT_DOUBLE_EQ(c.figure(status).value, 7.5) << static_cast<int>(c.kind);
    EXPECT_EQ(c.figure(status).count, 2) << static_cast<int>(c.kind);
  }
}

TEST(BudgetStatus, DebtsAndLoansNetTheirReturnsUpToTheDay) {
  PeriodFixture f;
  f.add(K::Dlugi, "01-03-2011", 100.0, 1)     // DŁUG
      .add(K::Dlugi, "15-03-2011", 30.0, 3)   // ODDANY on the day
      .add(K::Dlugi, "16-03-2011", 50.0, 3)   // ODDANY later: not subtracted
      .add(K::Dlugi, "02-03-2011", 40.0, 2)   // POŻYCZKA
      .add(K::Dlugi, "03-03-2011", 15.0, 4)   // ODEBRANA
      .add(K::Dlugi, "03-03-2011", 99.0, 7);  // no such kind
  const BudgetStatus status = ComputeBudgetStatus(f.period(), kDay);
  // Borrowed is 100 - 30 = 70, because the return on the 16th comes after the day. Lent is 40 - 15
  // = 25. Code 7 counts toward neither.
  EXPECT_DOUBLE_EQ(status.borrowed, 70.0);
  EXPECT_DOUBLE_EQ(status.lent, 25.0);
}

TEST(BudgetStatus, DoneRowsNeverCountAsPlanned) {
  PeriodFixture f;
  f.add(K::Planowanie, "01-03-2011", 20.0, 3)
      .add(K::Planowanie, "01-03-2011", 80.0, kDoneGroupCode);
  const BudgetStatus status = ComputeBudgetStatus(f.period(), kDay);
  EXPECT_DOUBLE_EQ(status.planned.value, 20.0);
  EXPECT_EQ(status.planned.count, 1);
}

TEST(BudgetStatus, DerivedFiguresUseTheUnroundedSums) {
  PeriodFixture f;
  f.add(K::Przychod, "01-03-2011", 1000.004)
      .add(K::Rozchod, "01-03-2011", 400.0, 1)
      .add(K::Dlugi, "01-03-2011", 50.0, 2)        // D = 50
      .add(K::Dlugi, "01-03-2011", 200.0, 1)       // E = 200
      .add(K::Planowanie, "01-03-2011", 300.0, 1)  // F = 300
      .add(K::Ror2, "01-03-2011", 500.0, 1)
      .add(K::Ror2, "01-03-2011", 100.0, 2)
      .add(K::Ror2, "01-03-2011", 10.0, 3)
      .add(K::Ror2, "01-03-2011", 5.0, 4)
      .add(K::Ror2, "01-03-2011", 2.0, 5)
      .add(K::Ror2, "01-03-2011", 1.0, 6);
  const BudgetStatus s = ComputeBudgetStatus(f.period(), kDay);
  // Balance is income minus expenses, 1000.004 - 400 = 600.004, and less F it is 300.004. Cash
  // adds E and subtracts D: 600.004 + 200 - 50 = 750.004, and less F it is 450.004. Balance less D
  // and F is 250.004.
  EXPECT_DOUBLE_EQ(s.balance, 600.004);
  EXPECT_DOUBLE_EQ(s.balanceLessPlanned, 300.004);
  EXPECT_DOUBLE_EQ(s.cashNow, 750.004);
  EXPECT_DOUBLE_EQ(s.cashLessPlanned, 450.004);
  EXPECT_DOUBLE_EQ(s.balanceLessLentPlanned, 250.004);
  // 384 = 500 - 100 - 10 - 5 - 2 + 1, so codes 1 and 6 add and codes 2 to 5 subtract.
  EXPECT_DOUBLE_EQ(s.accounts[1].finalBalance, 384.0);

  const StatusLines lines = budgetStatusLines(s, ',');
  struct Line {
    int index;
    const char* value;
    const char* count;
  };
  for (const Line l : {Line{0, "1000,00", "1"}, Line{2, "600,00", "n.d."}, Line{5, "300,00", "1"},
                       Line{9, "250,00", "n.d."}, Line{10, "", ""}, Line{19, "500,00", "1"},
                       Line{25, "384,00", "n.d."}, Line{33, "0,00", "n.d."}}) {
    EXPECT_EQ(lines[static_cast<std::size_t>(l.index)][1], l.value) << l.index;
    EXPECT_EQ(lines[static_cast<std::size_t>(l.index)][2], l.count) << l.index;
  }
}

TEST(BudgetStatus, AnIncompleteDayShowsZeroEverywhere) {
  PeriodFixture f;
  f.add(K::Przychod, "01-03-2011", 10.0).add(K::Ror1, "01-03-2011", 10.0, 1);
  // Blanks, a three-digit year, an empty string and a trailing space each make the day incomplete.
  for (const char* day : {"  -  -    ", "15-03-201 ", "", "15-03-2011 "}) {
    const StatusLines lines = budgetStatusLines(ComputeBudgetStatus(f.period(), day), ',');
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool titleLine = i == 10 || i == 18 || i == 26;
      EXPECT_EQ(lines[i][1], titleLine ? "" : "0,00") << i;
      EXPECT_TRUE(lines[i][2] == "0" || lines[i][2] == "n.d." || titleLine) << i;
    }
  }
}

TEST(BudgetStatus, TitlesArePaddedTo53Characters) {
  const auto titles = budgetStatusTitles();
  for (const std::string& title : titles) EXPECT_EQ(title.size(), 53u) << title;
  EXPECT_EQ(titles[9].find_last_not_of(' '), 52u);  // line J fills the width
  EXPECT_EQ(titles[3],
            common::cp("D. Wierzytelności (pieniądze pożyczone)") + std::string(14, ' '));
  EXPECT_EQ(titles[26].substr(0, 11), "Stan ROR3: ");
  EXPECT_EQ(titles[32].substr(0, 8), "f. %%ma ") << "percent signs stay doubled";
}

TEST(BudgetStatus, CopyGivesThirtyFourLinesOfThreeFields) {
  PeriodFixture f;
  const StatusLines lines = budgetStatusLines(ComputeBudgetStatus(f.period(), kDay), ',');
  const std::string text = gridCopyText(std::span<const StatusLineTexts>(lines));
  // 34 lines give 33 newlines between them, and two tabs per line give 68.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 68);
  EXPECT_EQ(text.substr(0, text.find('\n')), lines[0][0] + "\t0,00\t0");
}

TEST(BudgetStatus, NegativeValuesAreRecognisedByTheirText) {
  struct Case {
    const char* text;
    char separator;
    bool negative;
  };
  // Only a leading minus counts, and only when the rest uses the given separator, so "-1.50" with
  // ',' and a bare "-" are not negative.
  for (const Case c :
       {Case{"-0,01", ',', true}, Case{"-12", ',', true}, Case{"0,00", ',', false},
        Case{"12,50", ',', false}, Case{"-1.50", ',', false}, Case{"-1.50", '.', true},
        Case{"", ',', false}, Case{"n.d.", ',', false}, Case{"-", ',', false}}) {
    EXPECT_EQ(showsNegative(c.text, c.separator), c.negative) << c.text;
  }
}

TEST(TotalStatusDay, PicksTheLatestDateOfAnyLedger) {
  PeriodFixture f;
  // An empty period has no latest date.
  EXPECT_FALSE(latestLedgerDate(f.period()));
  f.add(K::Dlugi, "00-00-0000", 1.0, 1).add(K::Rozchod, "99-99-999x", 1.0, 1);
  EXPECT_FALSE(latestLedgerDate(f.period())) << "no readable date after 00-00-0000";
  f.add(K::Rozchod, "10-03-2011", 1.0, 1).add(K::Ror3, "11-03-2011", 1.0, 1);
  EXPECT_EQ(latestLedgerDate(f.period()), DateText("11-03-2011"));
  // A done planning row still moves the latest date, although it never counts as planned.
  f.add(K::Planowanie, "01-01-2020", 1.0, kDoneGroupCode);
  EXPECT_EQ(latestLedgerDate(f.period()), DateText("01-01-2020"));
  EXPECT_EQ(noStatusDataMessage(), "Brak danych w okresie");
  EXPECT_EQ(noStatusDataTitle(), "Informacja");
}

}  // namespace
