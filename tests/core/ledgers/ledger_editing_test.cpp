// Adding, editing and deleting rows, the undo toggle and the clipboard text.

#include <gtest/gtest.h>

#include "budget/ledgers/ledger_texts.h"
#include "tests/core/ledgers/ledger_fixture.h"

namespace ledger_testing {
namespace {

using Editing = LedgerFixture;

// Tests row editing through the editor, with the ui double supplying queued dialog answers and the
// display double recording appended, changed, rebuilt and shown ledgers. Adding, editing and
// deleting rows all mark the period modified and update the display. One snapshot is kept, which
// `undoToggle` swaps with the current ledgers so that a second toggle redoes. Loading a period
// drops that snapshot. Copy and cut turn a range of rows into tab-separated clipboard text, and
// cut only returns text when the deletion goes ahead.
TEST_F(Editing, AddingStopsAtTheCapacityWithTheLedgersOwnMessage) {
  struct Case {
    LedgerKind kind;
    const char* message;
  };
  const Case cases[] = {
      {LedgerKind::Rozchod, "Za dużo danych w bazie"},
      {LedgerKind::Dlugi, "Za dużo danych w bazie"},
      {LedgerKind::Ror2, "Za dużo danych w bazie Rachunek Bankowy 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // One row below capacity, the first addition fills the ledger and the second is refused with
    // that ledger's message.
    fill(c.kind, kLedgerCapacity - 1);
    // Answers are queued for all three dialog kinds because the ledger kind picks the dialog.
    // Unused queues are cleared at the end of each case.
    ui.entryAnswers.push_back(typed("01-03-2011", "5"));
    ui.bankAnswers.push_back(BankEntryForm{typed("01-03-2011", "5"), false, 0});
    ui.debtAnswers.push_back(DebtEntryForm{typed("01-03-2011", "5", 2), false, "", ""});
    editor.addEntry(c.kind);
    EXPECT_EQ(ledger(c.kind).count(), kLedgerCapacity);

    const std::size_t shownBefore = ui.shown().size();
    editor.addEntry(c.kind);
    EXPECT_EQ(ledger(c.kind).count(), kLedgerCapacity);
    ASSERT_EQ(ui.shown().size(), shownBefore + 1);
    EXPECT_EQ(ui.shown().back().text, c.message);
    EXPECT_EQ(ui.shown().back().title, "Uwaga!");
    EXPECT_TRUE(editor.undo().enabled());  // the snapshot comes before the check
    ui.entryAnswers.clear();
    ui.bankAnswers.clear();
    ui.debtAnswers.clear();
  }
}

TEST_F(Editing, CancelledAdditionChangesNothing) {
  fill(LedgerKind::Przychod, 2);
  ui.entryAnswers.push_back(std::nullopt);
  editor.addEntry(LedgerKind::Przychod);
  EXPECT_EQ(ledger(LedgerKind::Przychod).count(), 2);
  EXPECT_TRUE(display.appended.empty());
  EXPECT_FALSE(session.periodModified);
}

TEST_F(Editing, NewRowOffersTodayThenTheDateLastShownInThatDialog) {
  // The answers feed, in order: an addition, a cancelled addition, an edit, an addition and a
  // cancelled addition in another ledger.
  ui.entryAnswers = {typed("02.03.2011", "12,345", 4, "chleb"), std::nullopt,
                     typed("07-03-2011", "1"), typed("07-03-2011", "1"), std::nullopt};
  editor.addEntry(LedgerKind::Rozchod);
  ASSERT_EQ(ui.shownEntries.size(), 1u);
  const EntryExchange& first = ui.shownEntries[0].value;
  EXPECT_EQ(first.date, "15-03-2011");
  // A new row offers today's date, the preset amount, position 0 and no description.
  EXPECT_EQ(first.amount, kNewRowAmount);
  EXPECT_EQ(first.position, 0);
  EXPECT_TRUE(first.description.empty());

  const LedgerEntry& stored = ledger(LedgerKind::Rozchod).row(0);
  EXPECT_EQ(stored.date, "02-03-2011");
  // "12,345" is stored as 12.34, so digits past the second decimal are dropped. Position 4 becomes
  // code 5.
  EXPECT_DOUBLE_EQ(stored.amount, 12.34);
  EXPECT_EQ(stored.code, 5);
  EXPECT_EQ(stored.description, "chleb");
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(display.appended, std::vector{LedgerKind::Rozchod});

  editor.addEntry(LedgerKind::Rozchod);  // cancelled: the field keeps its text
  // A cancelled dialog keeps the raw typed text for its next showing, here "02.03.2011" before it
  // was normalized.
  EXPECT_EQ(ui.shownEntries[1].value.date, "02.03.2011");
  editor.editEntry(LedgerKind::Rozchod, 0);  // an edit shows and leaves a date too
  editor.addEntry(LedgerKind::Rozchod);
  EXPECT_EQ(ui.shownEntries[3].value.date, "07-03-2011");
  editor.addEntry(LedgerKind::Przychod);  // every dialog has its own field
  EXPECT_EQ(ui.shownEntries[4].value.date, "15-03-2011");
}

TEST_F(Editing, EditOpensTheRowAtItsListPositionAndRewritesIt) {
  // The third argument to `fill` sets the rows' code. The edit dialog shows code 32 as list
  // position 30, and the chosen position 0 stores code 1.
  fill(LedgerKind::Rozchod, 3, 32);
  ui.entryAnswers.push_back(typed("09-03-2011", "7", 0, "nowy"));
  editor.editEntry(LedgerKind::Rozchod, 1);
  ASSERT_EQ(ui.shownEntries.size(), 1u);
  EXPECT_EQ(ui.shownEntries[0].value.position, 30);
  EXPECT_DOUBLE_EQ(ui.shownEntries[0].value.amount, 2.0);
  const LedgerEntry& row = ledger(LedgerKind::Rozchod).row(1);
  EXPECT_EQ(row.code, 1);
  EXPECT_EQ(row.description, "nowy");
  EXPECT_EQ(display.changed, (std::vector<std::pair<LedgerKind, int>>{{LedgerKind::Rozchod, 1}}));
  EXPECT_TRUE(session.periodModified);
}

TEST_F(Editing, EditOfAnEmptyLedgerShowsItsMessage) {
  for (const LedgerKind kind : kAllLedgers) {
    // Every ledger kind is checked empty, and each shows its own message with the program title.
    editor.editEntry(kind, 0);
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().text, utf8(emptyLedgerMessage(kind)));
    EXPECT_EQ(ui.shown().back().title, "Grosiwo");
  }
  EXPECT_TRUE(ui.shownEntries.empty());
  // No snapshot is taken when there is no row to edit.
  EXPECT_FALSE(editor.undo().enabled());
}

TEST_F(Editing, DeletingRowsThreeToFiveOfTenKeepsTheOrder) {
  fill(LedgerKind::Planowanie, 10);
  // The range {2, 4} is zero-based and inclusive, so amounts 3 to 5 go, leaving 1, 2 and 6 to 10
  // in order.
  EXPECT_EQ(editor.deleteEntries(LedgerKind::Planowanie, {2, 4}), DeleteOutcome::Deleted);
  const Ledger& rows = ledger(LedgerKind::Planowanie);
  ASSERT_EQ(rows.count(), 7);
  const double expected[] = {1, 2, 6, 7, 8, 9, 10};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(rows.row(i).amount, expected[i]);
  EXPECT_TRUE(ui.shown().empty());  // the database does not ask
  EXPECT_EQ(display.rebuilds, 1);
  EXPECT_TRUE(session.periodModified);

  EXPECT_EQ(editor.deleteEntries(LedgerKind::Planowanie, {0, 6}), DeleteOutcome::Deleted);
  EXPECT_TRUE(rows.empty());
  // An empty ledger reports NothingToDelete instead of asking or deleting.
  EXPECT_EQ(editor.deleteEntries(LedgerKind::Planowanie, {0, 0}), DeleteOutcome::NothingToDelete);
}

TEST_F(Editing, DeletingAsksWhenTheDatabaseSaysSo) {
  session.askBeforeDelete = true;
  fill(LedgerKind::Ror1, 4);
  ui.answer({false, true});
  // The first queued "no" refuses the delete. No snapshot is taken and the period stays
  // unmodified; the second answer lets the delete go ahead.
  EXPECT_EQ(editor.deleteEntries(LedgerKind::Ror1, {1, 1}), DeleteOutcome::Refused);
  EXPECT_EQ(ledger(LedgerKind::Ror1).count(), 4);
  EXPECT_FALSE(session.periodModified);
  EXPECT_FALSE(editor.undo().enabled());
  EXPECT_EQ(editor.deleteEntries(LedgerKind::Ror1, {1, 1}), DeleteOutcome::Deleted);
  EXPECT_EQ(ledger(LedgerKind::Ror1).count(), 3);
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].text, "Czy usunąć dane ?");
  EXPECT_EQ(ui.shown()[0].title, "Usuwanie danych");
}

TEST_F(Editing, UndoRevertsOnlyTheLastAdditionAndRedoesIt) {
  ui.entryAnswers = {typed("01-03-2011", "1"), typed("02-03-2011", "2")};
  editor.addEntry(LedgerKind::Przychod);
  editor.addEntry(LedgerKind::Przychod);
  // After two additions only the second is undone, because one snapshot is kept.
  EXPECT_EQ(editor.undo().caption(), "&Cofnij");
  editor.undoToggle();
  ASSERT_EQ(ledger(LedgerKind::Przychod).count(), 1);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Przychod).row(0).amount, 1.0);
  EXPECT_EQ(utf8(editor.undo().caption()), "&Ponów");
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Przychod).count(), 2);
  EXPECT_EQ(editor.undo().caption(), "&Cofnij");
  // Each toggle rebuilds the display once.
  EXPECT_EQ(display.rebuilds, 2);
}

TEST_F(Editing, UndoOfAnEditBringsItsLedgerBack) {
  fill(LedgerKind::Ror3, 6);
  ui.bankAnswers.push_back(BankEntryForm{typed("10-03-2011", "99", 2), false, 0});
  editor.editEntry(LedgerKind::Ror3, 4);
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Ror3).row(4).amount, 99.0);
  editor.undoToggle();  // from whatever tab is active now
  EXPECT_DOUBLE_EQ(ledger(LedgerKind::Ror3).row(4).amount, 5.0);
  EXPECT_EQ(ledger(LedgerKind::Ror3).row(4).code, 1);
  // Undo brings the edited ledger's tab forward.
  EXPECT_EQ(display.shownLedgers, std::vector{LedgerKind::Ror3});
}

TEST_F(Editing, UndoAfterACancelledAdditionStillTogglesAndMarksTheChange) {
  fill(LedgerKind::Rozchod, 2);
  ui.entryAnswers.push_back(std::nullopt);
  editor.addEntry(LedgerKind::Rozchod);
  EXPECT_FALSE(session.periodModified);
  // The snapshot was taken before the dialog was cancelled, so the toggle swaps it in, changes the
  // caption and marks the period as changed.
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 2);
  EXPECT_EQ(utf8(editor.undo().caption()), "&Ponów");
  EXPECT_TRUE(session.periodModified);
}

TEST_F(Editing, LoadingAPeriodForgetsTheSnapshot) {
  ui.entryAnswers.push_back(typed("01-03-2011", "1"));
  editor.addEntry(LedgerKind::Planowanie);
  editor.periodLoaded();
  EXPECT_FALSE(editor.undo().enabled());
  clearPeriodLedgers(session.period());
  fill(LedgerKind::Planowanie, 3);  // the other period's rows
  session.periodModified = false;
  // With the snapshot gone, the toggle leaves the new period's rows and its unmodified flag as
  // they are.
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Planowanie).count(), 3);
  EXPECT_FALSE(session.periodModified);
}

TEST_F(Editing, CopiedIncomeRowsHaveAnEmptyThirdField) {
  ledger(LedgerKind::Przychod).append({DateText("01-03-2011"), 10.0, 0, Description("a")});
  ledger(LedgerKind::Przychod).append({DateText("02-03-2011"), 2500.5, 0, Description("pensja")});
  ledger(LedgerKind::Przychod).append({DateText("03-03-2011"), 1.0, 0, Description("c")});
  // Amounts use a decimal comma with two places. Income rows leave the group field empty.
  EXPECT_EQ(editor.copyRows(LedgerKind::Przychod, {1, 2}),
            "02-03-2011\t2500,50\t\tpensja\n03-03-2011\t1,00\t\tc");
  fill(LedgerKind::Dlugi, 1, 1);
  // The debt row's group name is padded to 10 characters, "DŁUG" plus six spaces.
  EXPECT_EQ(utf8(editor.copyRows(LedgerKind::Dlugi, {0, 0})), "01-03-2011\t1,00\tDŁUG      \tr1");
  // Copying from an empty ledger gives empty text.
  EXPECT_EQ(editor.copyRows(LedgerKind::Rozchod, {0, 0}), "");
}

TEST_F(Editing, CutCopiesOnlyWhenTheDeletionHappens) {
  session.askBeforeDelete = true;
  fill(LedgerKind::Rozchod, 3);
  ui.answer({false, true});
  // The first "no" refuses the cut, so no text is returned and no row is removed.
  EXPECT_FALSE(editor.cutRows(LedgerKind::Rozchod, {0, 1}));
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 3);
  const auto text = editor.cutRows(LedgerKind::Rozchod, {0, 1});
  ASSERT_TRUE(text);
  // The text is taken from rows 0 and 1 before they are removed. Filled expense rows carry the
  // "ŻYWNOŚĆ" group, padded to 10.
  EXPECT_EQ(utf8(*text), "01-03-2011\t1,00\tŻYWNOŚĆ   \tr1\n01-03-2011\t2,00\tŻYWNOŚĆ   \tr2");
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 1);
  // A cut from an empty ledger returns no text.
  EXPECT_FALSE(editor.cutRows(LedgerKind::Przychod, {0, 0}));  // nothing to cut
}

}  // namespace
}  // namespace ledger_testing
