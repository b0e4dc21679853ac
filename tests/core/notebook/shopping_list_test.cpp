// The shopping list: storing edited cells, tidying, clearing, copying, the
// viewer's rows, items turned into expenses and planned expenses, and planned
// rows sent to the list.

#include "budget/notebook/shopping_list.h"

#include <gtest/gtest.h>

#include "budget/ledgers/ledger_texts.h"
#include "tests/core/ledgers/ledger_fixture.h"

namespace ledger_testing {
namespace {

using Strings = std::vector<std::string>;

struct ShoppingListTest : LedgerFixture {
  // n counts from 1, as the list's own numbering does, so slot(1) is items[0]; n = 0 would index
  // before the array.
  std::string slot(int n) { return session.shoppingList.items[static_cast<std::size_t>(n - 1)].str(); }
  void setSlot(int n, const char* text) { session.shoppingList.items[static_cast<std::size_t>(n - 1)] = text; }

  ShoppingListEditor list{session.shoppingList};
};

TEST_F(ShoppingListTest, EveryEditStoresTheCellsTrimmedAndCut) {
  // 45 letters with two spaces on each side. Trimming leaves 45 letters, and the stored slot is
  // cut to 40, as checked below.
  const std::string longItem = "  " + std::string(45, 'm') + "  ";
  list.setCell(0, "  mleko ");
  list.setCell(1, longItem);
  list.setCell(2, "   ");
  EXPECT_EQ(slot(1), "mleko");
  EXPECT_EQ(slot(2), std::string(40, 'm'));
  EXPECT_EQ(slot(3), "");
  EXPECT_EQ(list.cell(1), longItem);  // the cell keeps what was typed
}

TEST_F(ShoppingListTest, TidyingMovesTheItemsUpWithoutGaps) {
  list.setCell(0, "A");
  list.setCell(2, "  ");
  list.setCell(3, " B ");
  // Cell 99 is the last of the 100 cells. After tidy, A from cell 0, B from cell 3 and C from cell
  // 99 sit in cells 0, 1 and 2 with nothing after them.
  list.setCell(99, "C");
  list.tidy();
  EXPECT_EQ(list.cell(0), "A");
  EXPECT_EQ(list.cell(1), "B");
  EXPECT_EQ(list.cell(2), "C");
  for (int n = 4; n <= 100; ++n) EXPECT_EQ(slot(n), "") << n;
  EXPECT_EQ(slot(2), "B");
}

TEST_F(ShoppingListTest, ClearingTheListAsksAndClearingAnItemDoesNot) {
  list.setCell(0, "chleb");
  list.setCell(1, "masło");
  list.clearItem(0);
  EXPECT_EQ(slot(1), "");
  // The first clearAll gets false and keeps "masło"; the second gets true and empties both the
  // slot and the cell.
  ui.answer({false, true});
  EXPECT_FALSE(list.clearAll(ui));
  EXPECT_EQ(slot(2), "masło");
  EXPECT_TRUE(list.clearAll(ui));
  EXPECT_EQ(slot(2), "");
  EXPECT_EQ(list.cell(1), "");
  EXPECT_EQ(ui.shown().back().text, "Czy usunąć całą zawartość listy zakupów?");
}

TEST_F(ShoppingListTest, CopyingTakesTheItemsAsShown) {
  list.setCell(1, " jajka ");
  list.setCell(4, "   ");
  list.setCell(7, "sól");
  // Non-blank cells are joined by newlines untrimmed, so " jajka " keeps its spaces. The blank
  // cell 4 adds no empty line.
  EXPECT_EQ(list.copyText(), " jajka \nsól");
}

TEST_F(ShoppingListTest, TheViewerShowsTheItemsFromItsFirstRow) {
  // An empty list still gives all 100 rows, each empty. Filled slots 5 and 9 move up to rows 0 and
  // 1.
  EXPECT_EQ(viewerRows(session.shoppingList), Strings(100));
  setSlot(5, "piąty");
  setSlot(9, "dziewiąty");
  const Strings rows = viewerRows(session.shoppingList);
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[0], "piąty");
  EXPECT_EQ(rows[1], "dziewiąty");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(copyViewerRows(rows), "piąty\ndziewiąty");
}

TEST_F(ShoppingListTest, AnItemBecomesAnExpenseAndCofnijTakesItBack) {
  fill(LedgerKind::Rozchod, 2);
  list.setCell(3, "buty");
  ui.entryAnswers = {typed("14-03-2011", "120", 0, "buty zimowe")};
  EXPECT_TRUE(list.addAsExpense(3, editor));
  ASSERT_EQ(ui.shownEntries.size(), 1u);
  // The dialog opens with the item as description, amount 0 and position 0. The row actually
  // stored comes from the typed answer, not from these values.
  const EntryExchange& shown = ui.shownEntries[0].value;
  EXPECT_EQ(shown.date, "15-03-2011");
  EXPECT_EQ(shown.amount, 0.0);
  EXPECT_EQ(shown.position, 0);
  EXPECT_EQ(shown.description, "buty");
  ASSERT_EQ(ledger(LedgerKind::Rozchod).count(), 3);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(2).description, "buty zimowe");
  EXPECT_EQ(slot(4), "");
  EXPECT_EQ(display.appended, (std::vector<LedgerKind>{LedgerKind::Rozchod}));
  EXPECT_TRUE(session.periodModified);
  // "&Cofnij", whichever tab is active, takes the row back; the item stays emptied.
  editor.undoToggle();
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 2);
  EXPECT_EQ(slot(4), "");
}

TEST_F(ShoppingListTest, GroupsOfTheSecondHalfStoreTheirOwnCode) {
  list.setCell(0, "prezent");
  ui.entryAnswers = {typed("14-03-2011", "50", 30), typed("14-03-2011", "50", 59)};
  list.addAsExpense(0, editor);
  list.setCell(0, "prezent");
  list.addAsExpense(0, editor);
  // Position 30 is stored as code 32 and position 59 as code 61 in the expense ledger.
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(0).code, 32);
  EXPECT_EQ(ledger(LedgerKind::Rozchod).row(1).code, 61);
}

TEST_F(ShoppingListTest, AsPlannedTheItemStays) {
  list.setCell(0, "rower");
  ui.entryAnswers = {typed("01-04-2011", "900", 30)};
  EXPECT_TRUE(list.addAsPlanned(0, editor));
  // The same position 30 gives code 31 in the planned ledger, one less than the 32 it gives as an
  // expense.
  EXPECT_EQ(ledger(LedgerKind::Planowanie).row(0).code, 31);  // "DOKONANE" is a choice here
  EXPECT_EQ(slot(1), "rower");
}

TEST_F(ShoppingListTest, CancelledBlankOrFullChangesNothing) {
  list.setCell(0, "rower");
  list.setCell(1, "  ");
  // Cell 1 holds only spaces, so nothing is shown; shownEntries stays at one after the cancelled
  // dialog below.
  EXPECT_FALSE(list.addAsExpense(1, editor));  // blank: no dialog
  ui.entryAnswers = {std::nullopt};
  EXPECT_FALSE(list.addAsExpense(0, editor));  // the dialog cancelled
  EXPECT_EQ(ui.shownEntries.size(), 1u);
  // With the planned ledger full, the refusal message comes before any dialog and the item is left
  // as it was.
  fill(LedgerKind::Planowanie, kLedgerCapacity);
  EXPECT_FALSE(list.addAsPlanned(0, editor));
  EXPECT_EQ(ui.shownEntries.size(), 1u);  // refused before the dialog
  EXPECT_EQ(ui.shown().back().text, utf8(fullLedgerMessage(LedgerKind::Planowanie)));
  EXPECT_EQ(ledger(LedgerKind::Rozchod).count(), 0);
  EXPECT_EQ(slot(1), "rower");
}

TEST_F(ShoppingListTest, PlannedRowsGoToTheFreeSlots) {
  // Only slots 10 and 60 are free. Planned rows r2 and r3 fill them in order, and r4 finds no slot
  // and is refused once.
  for (int n = 1; n <= 100; ++n) setSlot(n, "zajęte");
  setSlot(10, "");
  setSlot(60, "");
  fill(LedgerKind::Planowanie, 4);
  ui.answer({true});
  EXPECT_TRUE(addPlannedToShoppingList(session, {3, 1}, ui));
  EXPECT_EQ(slot(10), "r2");
  EXPECT_EQ(slot(60), "r3");
  EXPECT_TRUE(session.periodModified);
  ASSERT_EQ(ui.shown().size(), 2u);  // the question, then one refusal for row 4
  EXPECT_EQ(ui.shown()[0].text,
            "Czy dopisać zaznaczone dane do listy zakupów ? Operacja nie będzie mogła być cofnięta");
  EXPECT_EQ(ui.shown()[1].text, "Nie ma już miejsca w liście zakupów");
  EXPECT_EQ(ui.shown()[1].title, "UWAGA !");
}

TEST_F(ShoppingListTest, PlannedRowsNotSentWhenRefusedOrEmpty) {
  // With no planned rows the call returns false before asking, so no answer is consumed.
  EXPECT_FALSE(addPlannedToShoppingList(session, {0, 0}, ui));  // no rows: no question
  fill(LedgerKind::Planowanie, 1);
  ui.answer({false});
  // A refused question leaves the list and periodModified untouched.
  EXPECT_FALSE(addPlannedToShoppingList(session, {0, 0}, ui));
  EXPECT_EQ(slot(1), "");
  EXPECT_FALSE(session.periodModified);
}

}  // namespace
}  // namespace ledger_testing
