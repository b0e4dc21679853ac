/*
 * Keeps the shopping list's editor cells, its viewer rows and its slots in step, and fills free
 * slots from selected planned expenses. The editor holds each cell as typed. After every change it
 * rewrites all slots from the cells through shoppingItem, so the slots always carry the trimmed,
 * cut form. Blank rows are left out wherever text is joined for the clipboard.
 */
#include "budget/notebook/shopping_list.h"

#include <algorithm>

#include "budget/notebook/notebook_text.h"
#include "common/cp1250.h"

namespace budget {
namespace {

constexpr std::size_t kItemLength = 40;

// Rows are joined with LF and no trailing break. Rows that are not blank are kept as they are,
// untrimmed.
std::string joinNotBlank(const auto& rows) {
  std::string text;
  for (const std::string& row : rows) {
    if (isBlankText(row)) continue;
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

}  // namespace

std::string shoppingItem(std::string_view cellText) {
  // substr cuts to 40 characters only when the text is longer; shorter text is kept whole.
  return std::string(trimBlanks(cellText).substr(0, kItemLength));
}

ShoppingListEditor::ShoppingListEditor(ShoppingList& list) : list_(list) { load(); }

void ShoppingListEditor::load() {
  for (std::size_t n = 0; n < kShoppingListSlots; ++n) cells_[n] = list_.items[n].str();
}

void ShoppingListEditor::storeAll() {
  for (std::size_t n = 0; n < kShoppingListSlots; ++n) list_.items[n] = shoppingItem(cells_[n]);
}

void ShoppingListEditor::setCell(int row, std::string_view text) {
  cells_[index(row)] = std::string(text);
  storeAll();
}

void ShoppingListEditor::tidy() {
  // Example: cells "", " mleko ", "", "chleb" become "mleko", "chleb", followed by empty cells.
  Cells tidied;
  std::size_t next = 0;
  for (const std::string& cell : cells_) {
    const std::string_view item = trimBlanks(cell);
    if (!item.empty()) tidied[next++] = std::string(item);
  }
  cells_ = tidied;
  storeAll();
}

bool ShoppingListEditor::clearAll(common::MessageDialogs& messages) {
  if (!messages.askYesNo(common::cp("Czy usunąć całą zawartość listy zakupów?"), "Grosiwo")) {
    return false;
  }
  cells_ = {};
  storeAll();
  return true;
}

void ShoppingListEditor::clearItem(int row) {
  cells_[index(row)].clear();
  storeAll();
}

std::string ShoppingListEditor::copyText() const { return joinNotBlank(cells_); }

bool ShoppingListEditor::addAsExpense(int row, LedgerEditor& ledgers) {
  // A blank cell is refused before the expense dialog opens. The item is emptied only after the
  // ledger accepted the row.
  if (isBlankText(cell(row))) return false;
  if (!ledgers.addEntryWithDescription(LedgerKind::Rozchod, Description(cell(row)))) return false;
  clearItem(row);
  return true;
}

bool ShoppingListEditor::addAsPlanned(int row, LedgerEditor& ledgers) {
  if (isBlankText(cell(row))) return false;
  return ledgers.addEntryWithDescription(LedgerKind::Planowanie, Description(cell(row)));
}

std::vector<std::string> viewerRows(const ShoppingList& list) {
  std::vector<std::string> rows(kShoppingListSlots);
  std::size_t next = 0;
  for (const auto& item : list.items) {
    if (!isBlankText(item.view())) rows[next++] = item.str();
  }
  return rows;
}

std::string copyViewerRows(const std::vector<std::string>& rows) { return joinNotBlank(rows); }

bool addPlannedToShoppingList(Session& session, RowRange rows, common::MessageDialogs& messages) {
  const Ledger& planned = session.period().ledger(LedgerKind::Planowanie);
  if (planned.empty()) return false;
  if (!messages.askYesNo(common::cp("Czy dopisać zaznaczone dane do listy zakupów ? Operacja nie "
                                    "będzie mogła być cofnięta"),
                         "Kopiowanie danych")) {
    return false;
  }
  // Puts a reversed selection in order and clamps it to the ledger: top 5 and bottom 2 over four
  // rows give rows 2 to 3.
  const int top = std::max(std::min(rows.top, rows.bottom), 0);
  const int bottom = std::min(std::max(rows.top, rows.bottom), planned.count() - 1);
  auto& items = session.shoppingList.items;
  for (int row = top; row <= bottom; ++row) {
    // Each row searches from the first slot, and only a slot with no text at all counts as free.
    auto freeSlot = std::find_if(items.begin(), items.end(),
                                 [](const auto& item) { return item.empty(); });
    if (freeSlot == items.end()) {
      messages.showInfo(common::cp("Nie ma już miejsca w liście zakupów"), "UWAGA !");
      // A full list refuses every remaining row with its own message, and the function still
      // returns true.
      continue;
    }
    *freeSlot = planned.row(row).description.view();
    // The list is saved with the period, so it must be saved next time.
    session.periodModified = true;
  }
  return true;
}

}  // namespace budget
