// The ledger tools: series, sorting with its undo, fixed incomes and
// expenses, and planned expenses carried out ("Jako rozchód").

#include <gtest/gtest.h>

#include "budget/ledgers/ledger_texts.h"
#include "tests/core/ledgers/tools_fixture.h"

namespace ledger_testing {
namespace {

using Series = ToolsFixture;
using Sort = ToolsFixture;
using FixedItems = ToolsFixture;
using PlannedToExpense = ToolsFixture;
using Strings = std::vector<std::string>;

// Each case empties Przychod, scripts one press of the series dialog and reads the dates back.
// Monthly keeps the start day and clamps it to each month's length, so 31-01 gives 28-02 and then
// 31-03 again; in 1900 the clamp stops at 29. Weekly crosses the 29 days of February 2012, from
// 25-02 to 03-03. For EveryNDays the count is the step: 31-01-2011 plus 30 days is 02-03, and the
// next step passes the end. SameDay repeats the start count times.
TEST_F(Series, PatternsStepByTheirCalendar) {
  struct Case {
    SeriesPattern pattern;
    int count;
    const char* from;
    const char* to;
    Strings expected;
  };
  const Case cases[] = {
      {SeriesPattern::Daily,
       1,
       "30-01-2011",
       "02-02-2011",
       {"30-01-2011", "31-01-2011", "01-02-2011", "02-02-2011"}},
      {SeriesPattern::Weekly,
       1,
       "25-02-2012",
       "10-03-2012",
       {"25-02-2012", "03-03-2012", "10-03-2012"}},
      {SeriesPattern::EveryNDays, 30, "31-01-2011", "31-03-2011", {"31-01-2011", "02-03-2011"}},
      {SeriesPattern::Monthly,
       1,
       "31-01-2011",
       "30-06-2011",
       {"31-01-2011", "28-02-2011", "31-03-2011", "30-04-2011", "31-05-2011", "30-06-2011"}},
      {SeriesPattern::Monthly,
       1,
       "30-01-1900",
       "31-03-1900",  // 1900 counts as leap
       {"30-01-1900", "29-02-1900", "30-03-1900"}},
      {SeriesPattern::EveryNDays,
       2,
       "28-12-2011",
       "02-01-2012",
       {"28-12-2011", "30-12-2011", "01-01-2012"}},
      {SeriesPattern::SameDay,
       3,
       "05-03-2011",
       "01-01-2000",  // "do dnia" plays no part
       {"05-03-2011", "05-03-2011", "05-03-2011"}},
      {SeriesPattern::Daily, 1, "31-12-2011", "01-01-2012", {"31-12-2011", "01-01-2012"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ledger(LedgerKind::Przychod).clear();
    dialogs.seriesPresses = {series(c.pattern, c.from, c.to, "10", 0, c.count)};
    tools.addSeries(LedgerKind::Przychod);
    EXPECT_EQ(dates(LedgerKind::Przychod), c.expected);
  }
  // Adding a series marks the period modified.
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(display.appended.back(), LedgerKind::Przychod);  // the last row shown
}

// With start equal to end, each periodic pattern gives exactly one row. A count of 5 adds no more
// rows, even as an EveryNDays step.
TEST_F(Series, EqualDatesGiveOneRowForEveryPeriodicPattern) {
  for (const SeriesPattern pattern : {SeriesPattern::Daily, SeriesPattern::Weekly,
                                      SeriesPattern::Monthly, SeriesPattern::EveryNDays}) {
    ledger(LedgerKind::Dlugi).clear();
    dialogs.seriesPresses = {series(pattern, "09-03-2011", "09-03-2011", "10", 0, 5)};
    tools.addSeries(LedgerKind::Dlugi);
    EXPECT_EQ(dates(LedgerKind::Dlugi), Strings{"09-03-2011"});
  }
}

TEST_F(Series, RowsCarryAmountCodeAndDescription) {
  // Two monthly dates, 01-01 and 01-02, give two rows. Both carry the amount cut to 12.34, the
  // code of position 30 and the same description.
  dialogs.seriesPresses = {
      series(SeriesPattern::Monthly, "01-01-2011", "01-02-2011", "12,345", 30)};
  tools.addSeries(LedgerKind::Planowanie);
  ASSERT_EQ(ledger(LedgerKind::Planowanie).count(), 2);
  for (const LedgerEntry& row : ledger(LedgerKind::Planowanie)) {
    EXPECT_EQ(row.code, kDoneGroupCode);  // the 31st entry of the planned list
    EXPECT_DOUBLE_EQ(row.amount, 12.34);
    EXPECT_EQ(row.description, "seria");
  }
  dialogs.seriesPresses = {series(SeriesPattern::SameDay, "01-01-2011", "", "1", 30)};
  tools.addSeries(LedgerKind::Rozchod);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(0).code, 32);  // expense list skips 31
}

// Two rows plus twelve monthly dates from 15-01 to 15-12 make 14. A single undoToggle brings back
// 2, so the whole series is one snapshot.
TEST_F(Series, OneUndoRemovesTheWholeSeries) {
  fill(LedgerKind::Rozchod, 2);
  dialogs.seriesPresses = {series(SeriesPattern::Monthly, "15-01-2011", "15-12-2011")};
  tools.addSeries(LedgerKind::Rozchod);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 14);
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 2);
}

TEST_F(Series, StartAfterEndKeepsTheDialogOpenAndAddsNothing) {
  // The start is one day after the end. The dialog reports false and stays open, and an error
  // message shows once. Nothing is added, snapshotted, marked modified or redrawn.
  dialogs.seriesPresses = {series(SeriesPattern::Daily, "10-03-2011", "09-03-2011")};
  tools.addSeries(LedgerKind::Rozchod);
  EXPECT_EQ(dialogs.seriesResults, std::vector<bool>{false});
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Wprowadzone daty są niepoprawne");
  EXPECT_EQ(dialogs.shown()[0].title, "Grosiwo");
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 0);
  EXPECT_FALSE(editor.undo().enabled());
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(display.rebuilds, 0);
}

TEST_F(Series, AnUnreadableEndDateMeansToday) {
  // The blank end date becomes today, 15-03-2011 from the fixed formats, so a daily series from
  // 13-03 gives three rows.
  dialogs.seriesPresses = {series(SeriesPattern::Daily, "13-03-2011", "  -  -    ")};
  tools.addSeries(LedgerKind::Rozchod);
  EXPECT_EQ(dates(LedgerKind::Rozchod), (Strings{"13-03-2011", "14-03-2011", "15-03-2011"}));
}

// Each case leaves three free rows and asks for up to ten over a year. Three rows go in, the
// ledger ends exactly full, and the table's message shows with the title "Uwaga!". seriesResults
// records the dialog's result: the SameDay cases report false and keep the dialog open, while the
// others close it.
TEST_F(Series, AFullLedgerStopsTheSeriesAndKeepsTheRowsBefore) {
  struct Case {
    LedgerKind kind;
    SeriesPattern pattern;
    const char* message;
    bool closes;
  };
  const Case cases[] = {
      {LedgerKind::Ror1, SeriesPattern::Daily, "Za dużo danych w bazie ROR 1", true},
      {LedgerKind::Ror3, SeriesPattern::SameDay, "Za dużo danych w bazie Rachunek Bankowy 3",
       false},
      {LedgerKind::Przychod, SeriesPattern::Weekly, "Za dużo danych w bazie przychód", true},
      {LedgerKind::Dlugi, SeriesPattern::Monthly, "Za dużo danych w bazie dlugi", true},
      {LedgerKind::Dlugi, SeriesPattern::EveryNDays, "Za dużo danych w bazie długi", true},
      {LedgerKind::Planowanie, SeriesPattern::Daily, "Za dużo danych w bazie planowanie", true},
      {LedgerKind::Planowanie, SeriesPattern::SameDay, "Za dużo danych w bazie", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ledger(c.kind).clear();
    fill(c.kind, kLedgerCapacity - 3);
    dialogs.seriesResults.clear();
    dialogs.seriesPresses = {series(c.pattern, "01-01-2011", "31-12-2011", "1", 0, 10)};
    tools.addSeries(c.kind);
    EXPECT_EQ(ledger(c.kind).count(), kLedgerCapacity);
    EXPECT_EQ(dialogs.shown().back().text, c.message);
    EXPECT_EQ(dialogs.shown().back().title, "Uwaga!");
    EXPECT_EQ(dialogs.seriesResults, std::vector<bool>{c.closes});
  }
  EXPECT_EQ(display.appended.back(), LedgerKind::Planowanie);  // refreshed after "Anuluj" too
}

TEST_F(Series, MonthLengths) {
  // 1900 gets 29 days in February, like 2000, so century years count as leap here. The other
  // months keep their usual 30 or 31 days.
  EXPECT_EQ(monthLength(2, 1900), 29);
  EXPECT_EQ(monthLength(2, 2011), 28);
  EXPECT_EQ(monthLength(2, 2000), 29);
  EXPECT_EQ(monthLength(4, 2011), 30);
  EXPECT_EQ(monthLength(12, 2011), 31);
}

// Sorting an empty ledger shows a message titled "Operacja anulowana" and never opens the sort
// dialog. Each kind gets its own text, as listed.
TEST_F(Sort, EmptyLedgersSayWhyWithoutTheDialog) {
  const std::pair<LedgerKind, const char*> cases[] = {
      {LedgerKind::Rozchod, "Brak danych w bazie rozchód"},
      {LedgerKind::Przychod, "Brak danych w bazie przychod"},
      {LedgerKind::Dlugi, "Brak danych w bazie Długi / Planowanie"},
      {LedgerKind::Ror1, "Brak danych w bazie Rachunek Bankowy"},
  };
  for (const auto& [kind, message] : cases) {
    tools.sort(kind);
    EXPECT_EQ(dialogs.shown().back().text, message);
    EXPECT_EQ(dialogs.shown().back().title, "Operacja anulowana");
  }
  EXPECT_TRUE(dialogs.sortDialogs.empty());
  EXPECT_FALSE(session.periodModified);
}

// Cancelling the dialog with nullopt changes nothing and takes no snapshot, yet the grid is still
// rebuilt once.
TEST_F(Sort, SortingTakesOneSnapshotAndCancellingChangesNothing) {
  fill(LedgerKind::Ror2, 3);  // amounts 1, 2, 3
  dialogs.sortAnswers = {std::nullopt};
  tools.sort(LedgerKind::Ror2);
  EXPECT_FALSE(session.periodModified);
  EXPECT_FALSE(editor.undo().enabled());
  EXPECT_EQ(display.rebuilds, 1);  // rebuilt whether sorted or not

  // SortChoice{false, Amount} is variant 1, largest first, so row 0 becomes 3. undoToggle restores
  // the snapshot with 1 first.
  dialogs.sortAnswers = {SortChoice{false, SortKey::Amount}};
  tools.sort(LedgerKind::Ror2);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Ror2).row(0).amount, 3.0);
  EXPECT_TRUE(session.periodModified);
  editor.undoToggle();
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Ror2).row(0).amount, 1.0);
}

// Even a single row, which the sort cannot move, is snapshotted and marks the period modified.
TEST_F(Sort, OneRowStillCountsAsAChange) {
  fill(LedgerKind::Przychod, 1);
  dialogs.sortAnswers = {SortChoice{}};
  tools.sort(LedgerKind::Przychod);
  EXPECT_TRUE(session.periodModified);
  EXPECT_TRUE(editor.undo().enabled());
}

// A click on a column title sorts by that column without the dialog, as one
// undoable step; the description and the income grid's third column do not sort.
TEST_F(Sort, ATitleClickSortsByItsColumnAsOneUndoableStep) {
  EXPECT_EQ(sortKeyOfColumn(LedgerKind::Rozchod, 0), SortKey::Date);
  EXPECT_EQ(sortKeyOfColumn(LedgerKind::Ror1, 1), SortKey::Amount);
  EXPECT_EQ(sortKeyOfColumn(LedgerKind::Dlugi, 2), SortKey::Code);
  EXPECT_EQ(sortKeyOfColumn(LedgerKind::Przychod, 2), std::nullopt);
  EXPECT_EQ(sortKeyOfColumn(LedgerKind::Rozchod, 3), std::nullopt);

  fill(LedgerKind::Rozchod, 3);  // amounts 1, 2, 3
  // sortBy skips the dialog but still takes the snapshot, marks the period modified and rebuilds
  // once.
  tools.sortBy(LedgerKind::Rozchod, SortChoice{false, SortKey::Amount});
  EXPECT_TRUE(dialogs.sortDialogs.empty());
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Rozchod).row(0).amount, 3.0);
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(display.rebuilds, 1);
  editor.undoToggle();
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Rozchod).row(0).amount, 1.0);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Rozchod).row(2).amount, 3.0);

  // The flag is cleared so the next call is seen to leave it alone. On an empty ledger sortBy
  // shows no message, unlike sort.
  session.periodModified = false;
  tools.sortBy(LedgerKind::Planowanie, SortChoice{});  // empty: nothing to do
  EXPECT_FALSE(session.periodModified);
  EXPECT_TRUE(dialogs.shown().empty());
}

// The dialog lines show each amount in its shortest form: 1500.0 as "1500", 12.5 as "12,5", 0 as
// "0". Each code shows as a list position: 4 as 3, 32 as 30. No expensesAnswer is set, yet the
// period is marked modified, nothing reaches Rozchod, and slot 2's code 0 comes back as 1, so the
// slots are rewritten from the dialog's lines.
TEST_F(FixedItems, SlotsAreShownInTheShortestFormAndOkAloneMarksModified) {
  auto& slots = session.period().fixedExpenses;
  slots[0] = {true, 4, 1500.0, Description("czynsz")};
  slots[1] = {false, 32, 12.5, Description("")};
  tools.editFixedExpenses();
  ASSERT_EQ(dialogs.shownExpenses.size(), 1u);
  const auto& lines = dialogs.shownExpenses[0].lines;
  EXPECT_EQ(lines[0].amount, "1500");
  EXPECT_EQ(lines[0].groupPosition, 3);
  EXPECT_EQ(lines[1].amount, "12,5");
  EXPECT_EQ(lines[1].groupPosition, 30);
  EXPECT_EQ(lines[2].amount, "0");
  EXPECT_EQ(lines[2].groupPosition, 0);  // a slot of code 0 reads as group 1
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 0);
  EXPECT_EQ(slots[0].code, 4);
  EXPECT_EQ(slots[2].code, 1);
}

// Only the ticked lines are added, each dated today. Position 3 gives code 4, position 30 gives
// code 32 from the expense list, and position -1 gives code 1; the amount "x" reads as 0. The
// unticked line is still saved to its slot.
TEST_F(FixedItems, TickedExpensesGoToThePlannedLedgerDatedToday) {
  FixedExpensesForm form;
  form.lines[0] = {true, 3, "800", "czynsz"};
  form.lines[1] = {false, 5, "60", "telefon"};
  form.lines[3] = {true, 30, "10,006", ""};
  form.lines[4] = {true, -1, "x", "bez grupy"};
  form.choice = FixedItemsChoice::AddToPlanned;
  dialogs.expensesAnswer = form;
  tools.editFixedExpenses();

  const Ledger& planned = ledger(LedgerKind::Planowanie);
  ASSERT_EQ(planned.count(), 3);
  EXPECT_EQ(planned.row(0).date, "15-03-2011");
  EXPECT_EQ(planned.row(0).code, 4);
  EXPECT_DOUBLE_EQ(planned.row(0).amount, 800.0);
  EXPECT_EQ(planned.row(1).code, 32);
  EXPECT_DOUBLE_EQ(planned.row(1).amount, 10.0);  // parseAmount keeps two decimals
  EXPECT_EQ(planned.row(2).code, 1);              // no group chosen: the first
  EXPECT_DOUBLE_EQ(planned.row(2).amount, 0.0);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 0);
  EXPECT_FALSE(session.period().fixedExpenses[1].active);  // saved unticked
  EXPECT_EQ(session.period().fixedExpenses[1].description, "telefon");
  EXPECT_FALSE(editor.undo().enabled());  // no snapshot for these additions
}

// The stored 2500.456 is shown as "2500,456", and the day "10" goes to the dialog and back into
// the slot. The amount read back is cut to 2500.45. A ticked line with a blank day and an empty
// amount still adds a row, with an empty description.
TEST_F(FixedItems, IncomesRoundThroughTheirTwoDecimalText) {
  auto& slots = session.period().fixedIncomes;
  slots[0] = {true, BoundedText<2>("10"), 2500.456, Description("pensja")};
  slots[2] = {true, BoundedText<2>("  "), 0.0, Description("")};
  FixedIncomesForm form;
  form.lines[0] = {true, "10", "2500,456", "pensja"};
  form.lines[2] = {true, "  ", "", ""};
  form.choice = FixedItemsChoice::AddToLedger;
  dialogs.incomesAnswer = form;
  tools.editFixedIncomes();
  EXPECT_EQ(dialogs.shownIncomes[0].lines[0].amount, "2500,456");
  EXPECT_EQ(dialogs.shownIncomes[0].lines[0].day, "10");
  const Ledger& income = ledger(LedgerKind::Przychod);
  ASSERT_EQ(income.count(), 2);
  EXPECT_DOUBLE_EQ(income.row(0).amount, 2500.45);
  EXPECT_EQ(income.row(1).description, "");
  EXPECT_EQ(session.period().fixedIncomes[0].day, "10");
}

TEST_F(FixedItems, AnotherPeriodsSlotsAreShown) {
  // The slots are read from the period each time the dialog opens, so the second opening shows
  // slot 4 as it was changed in between.
  session.period().fixedIncomes[4] = {true, BoundedText<2>("01"), 99.0, Description("stare")};
  tools.editFixedIncomes();
  session.period().fixedIncomes[4] = {false, BoundedText<2>(""), 7.0, Description("nowe")};
  tools.editFixedIncomes();
  ASSERT_EQ(dialogs.shownIncomes.size(), 2u);
  EXPECT_EQ(dialogs.shownIncomes[1].lines[4].description, "nowe");
  EXPECT_FALSE(dialogs.shownIncomes[1].lines[4].active);
  EXPECT_EQ(dialogs.shownIncomes[1].lines[4].amount, "7");
}

TEST_F(FixedItems, AFullLedgerStopsTheAdditionsWithItsMessage) {
  // With one free row, line a fills it and lines b and c are dropped. The message shows once, not
  // once per line.
  fill(LedgerKind::Rozchod, kLedgerCapacity - 1);
  FixedExpensesForm form;
  form.lines[0] = {true, 0, "1", "a"};
  form.lines[1] = {true, 0, "2", "b"};
  form.lines[2] = {true, 0, "3", "c"};
  form.choice = FixedItemsChoice::AddToLedger;
  dialogs.expensesAnswer = form;
  tools.editFixedExpenses();
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), kLedgerCapacity);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(kLedgerCapacity - 1).description, "a");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Za dużo danych w bazie");
}

// Row 2 is already done; the other four rows are open, each with a different code.
void addPlannedRows(Ledger& planned) {
  planned.append({DateText("01-05-2011"), 100, 1, Description("chleb")});
  planned.append({DateText("10-05-2011"), 800, 4, Description("maj")});
  planned.append({DateText("11-05-2011"), 50, kDoneGroupCode, Description("zrobione")});
  planned.append({DateText("12-05-2011"), 70, 32, Description("inne")});
  planned.append({DateText("13-05-2011"), 90, 2, Description("poza")});
}

class PlannedRows : public PlannedToExpense {
 protected:
  PlannedRows() { addPlannedRows(ledger(LedgerKind::Planowanie)); }
};

// Rows 1 and 3 are copied to Rozchod with their date, code and description, then marked done. Row
// 2, already done, is skipped; rows 0 and 4 keep their codes. No snapshot is taken.
TEST_F(PlannedRows, SelectedOpenRowsBecomeExpensesAndDone) {
  dialogs.plannedAnswer = PlannedToExpenseChoice{false, 0};
  tools.plannedToExpense({1, 3});
  const Ledger& expenses = ledger(LedgerKind::Rozchod);
  ASSERT_EQ(expenses.count(), 2);
  EXPECT_EQ(expenses.row(0).description, "maj");
  EXPECT_EQ(expenses.row(0).code, 4);
  EXPECT_EQ(expenses.row(0).date, "10-05-2011");
  EXPECT_EQ(expenses.row(1).description, "inne");
  const Ledger& planned = ledger(LedgerKind::Planowanie);
  EXPECT_EQ(planned.row(0).code, 1);
  EXPECT_EQ(planned.row(1).code, kDoneGroupCode);
  EXPECT_EQ(planned.row(3).code, kDoneGroupCode);
  EXPECT_EQ(planned.row(4).code, 2);
  EXPECT_TRUE(session.periodModified);
  EXPECT_FALSE(editor.undo().enabled());

  tools.plannedToExpense({1, 3});  // done rows are never copied twice
  EXPECT_EQ(expenses.count(), 2);
}

TEST_F(PlannedRows, TheBankRowNamesTheGroupAndTheDescription) {
  // The second field picks the bank: 1 writes to Ror2 here, and 0 writes to Ror1 in a later test.
  // The bank row takes the planned amount and date. Its description joins the group name and the
  // planned description.
  dialogs.plannedAnswer = PlannedToExpenseChoice{true, 1};
  tools.plannedToExpense({1, 1});
  const Ledger& bank = ledger(LedgerKind::Ror2);
  ASSERT_EQ(bank.count(), 1);
  EXPECT_EQ(bank.row(0).description, "CZYNSZ maj");
  EXPECT_EQ(bank.row(0).code, 2);  // "OBCIĄŻENIE"
  EXPECT_DOUBLE_EQ(bank.row(0).amount, 800.0);
  EXPECT_EQ(bank.row(0).date, "10-05-2011");
  EXPECT_EQ(ledger(LedgerKind::Ror1).count(), 0);

  // plannedBankDescription trims the group name and cuts the result to 40 characters: "AB", a
  // blank, then the first 37 characters of the description.
  const Description long40("1234567890123456789012345678901234567890");
  EXPECT_EQ(plannedBankDescription(GroupName("  AB  "), long40).str(),
            "AB 1234567890123456789012345678901234567");
}

TEST_F(PlannedRows, CancellingChangesNothing) {
  // With no plannedAnswer the dialog opens once and is cancelled. Both ledgers and the modified
  // flag stay as they were.
  tools.plannedToExpense({0, 4});
  EXPECT_EQ(dialogs.plannedDialogs, 1);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 0);
  EXPECT_FALSE(session.periodModified);
}

// Each case leaves one free row in the ledger that fills. Row 0 goes through and becomes done;
// then that ledger's message shows and row 1 stays open with code 4. When the bank is chosen, row
// 0 also reaches Ror1, and in the Ror1 case Rozchod takes row 0 as well.
TEST_F(PlannedRows, AFullLedgerLeavesTheRestOpen) {
  struct Case {
    LedgerKind full;
    bool alsoBank;
    const char* message;
  };
  const Case cases[] = {
      {LedgerKind::Rozchod, false, "Za dużo danych w bazie"},
      {LedgerKind::Rozchod, true, "Za dużo danych w bazie"},
      {LedgerKind::Ror1, true, "Za dużo danych w bazie Rachunek Bankowy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clearing every ledger first keeps the rows of one case from filling the next.
    for (LedgerKind kind : kAllLedgers) ledger(kind).clear();
    addPlannedRows(ledger(LedgerKind::Planowanie));
    fill(c.full, kLedgerCapacity - 1);
    const int expensesBefore = ledger(LedgerKind::Rozchod).count();
    const int bankBefore = ledger(LedgerKind::Ror1).count();
    dialogs.plannedAnswer = PlannedToExpenseChoice{c.alsoBank, 0};
    tools.plannedToExpense({0, 1});
    EXPECT_EQ(dialogs.shown().back().text, c.message);
    EXPECT_EQ(ledger(LedgerKind::Planowanie).row(0).code, kDoneGroupCode);
    EXPECT_EQ(ledger(LedgerKind::Planowanie).row(1).code, 4);  // not copied: still open
    EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), expensesBefore + 1);
    EXPECT_EQ(ledger(LedgerKind::Ror1).count(), bankBefore + (c.alsoBank ? 1 : 0));
  }
}

}  // namespace
}  // namespace ledger_testing
