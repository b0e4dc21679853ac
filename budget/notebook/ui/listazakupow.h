#pragma once
// The shopping-list editor "Lista zakupów": 100 numbered rows edited in
// place, each edit stored at once, with tidying, clearing, printing and the
// context menu that turns an item into an expense or a planned expense.

#include <QDialog>

#include "budget/data/ledger.h"
#include "budget/notebook/shopping_list.h"

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace budget::ui {

class ShoppingEditorModel;

class Tlistazakupow : public QDialog {
  Q_OBJECT

 public:
  Tlistazakupow(ShoppingList& list, common::MessageDialogs& messages, QWidget* parent = nullptr);

  // Shows every slot in its row and runs the window until it is closed.
  void run();
  // The cells changed behind the grid's back: show them again.
  void reload();
  ShoppingListEditor& list() { return editor_; }
  QTableView* grid() const { return grid_; }
  // The row the context menu and "Wyczyść pozycję" work on (0..99).
  int selectedRow() const;

 signals:
  // "Dodaj jako rozchód" (Rozchod) and "Dodaj jako wydatek planowany"
  // (Planowanie) on a row.
  void addRequested(int row, budget::LedgerKind kind);
  void printRequested();
  void helpRequested();

 private:
  void buildGrid();
  void buildMenu();
  QAction* menuAction(const QString& caption, const char* name);
  void tidy();
  void clearAll();
  void clearItem();
  void copy();

  ShoppingListEditor editor_;
  common::MessageDialogs& messages_;
  ShoppingEditorModel* model_;
  QTableView* grid_;
  QMenu* menu_;
};

}  // namespace budget::ui
