#pragma once
// The shopping list's editor, its viewer and the planned expenses sent to
// it. The editor keeps the texts of its cells as typed; every edit stores
// all of them into the list's slots, trimmed and cut to 40 characters.

#include <array>
#include <string>
#include <vector>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_editor.h"
#include "common/messages.h"

namespace budget {

// The slot a cell text becomes: blanks trimmed, the first 40 characters.
std::string shoppingItem(std::string_view cellText);

// The editor "Lista zakupów": 100 cells over the 100 slots.
class ShoppingListEditor {
 public:
  using Cells = std::array<std::string, kShoppingListSlots>;

  explicit ShoppingListEditor(ShoppingList& list);

  // The editor is shown: every cell shows its slot.
  void load();
  const Cells& cells() const { return cells_; }
  const std::string& cell(int row) const { return cells_[index(row)]; }

  // A cell was edited (row 0..99): all cells are stored.
  void setCell(int row, std::string_view text);
  // "Porządkuj": trimmed items moved up in their order, no gaps left.
  void tidy();
  // "Wyczyść listę ": true when the user agreed and everything was emptied.
  bool clearAll(common::MessageDialogs& messages);
  // "Wyczyść pozycję".
  void clearItem(int row);
  // "Kopiuj": the cells that are not blank, as shown, one per line.
  std::string copyText() const;

  // "Dodaj jako rozchód": through the expense dialog; the item is emptied
  // once the row is added. False when nothing was added.
  bool addAsExpense(int row, LedgerEditor& ledgers);
  // "Dodaj jako wydatek planowany": the item stays.
  bool addAsPlanned(int row, LedgerEditor& ledgers);

 private:
  static std::size_t index(int row) { return static_cast<std::size_t>(row); }
  void storeAll();

  ShoppingList& list_;
  Cells cells_;
};

// The viewer's 100 rows: the items that are not blank, in slot order, from
// the first row down; the rest empty.
std::vector<std::string> viewerRows(const ShoppingList& list);

// "Kopiuj" of the viewer: the rows that are not blank, one per line.
std::string copyViewerRows(const std::vector<std::string>& rows);

// "Do listy zakup.": after the question, the descriptions of the selected
// planned rows go into the first free slots; each row that finds none is
// refused with "Nie ma już miejsca w liście zakupów". False when nothing
// was asked or the user said no.
bool addPlannedToShoppingList(Session& session, RowRange rows, common::MessageDialogs& messages);

}  // namespace budget
