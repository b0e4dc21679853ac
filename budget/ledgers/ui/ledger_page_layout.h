#pragma once
// What each ledger tab holds: the object names of its grid and count box,
// and its buttons from top to bottom with their captions and hints.

#include <QString>
#include <vector>

#include "budget/data/ledger.h"

namespace budget::ui {

// The operations behind the buttons of the ledger tabs.
enum class LedgerButton {
  Edit,
  Add,
  Series,
  Delete,
  FixedItems,
  Search,
  Sort,
  Print,
  Help,
  PlannedToExpense,
  ShoppingList,
  CopyPlanned,
  Transfer,
  AccountInfo,
  ImportStatement,
};

struct LedgerButtonSpec {
  LedgerButton button;
  QString caption;
  QString hint;
  const char* objectName;
};

struct LedgerPageSpec {
  const char* gridName;
  const char* countName;
  QString countHint;
  std::vector<LedgerButtonSpec> buttons;
};

LedgerPageSpec ledgerPageSpec(LedgerKind kind);

// The names of the four labels under a bank grid: name, number, holder, date.
std::vector<const char*> accountStripNames(int account);

}  // namespace budget::ui
