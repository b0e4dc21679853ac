#pragma once
// One ledger tab: the grid, the totals line under it, the button panel on
// its right with the count box at its foot and, on the bank tabs, the
// account strip under the grid. An empty ledger shows no grid, only the tab
// background and the buttons. A click on a column title sorts the ledger by
// that column, ascending, and a second click on the same title descending.

#include <QWidget>
#include <map>
#include <optional>

#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/ledger_editor.h"
#include "budget/ledgers/ledger_sort.h"
#include "budget/ledgers/ui/ledger_page_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace budget::ui {

class LedgerModel;

// The entries of the grid's context menu.
enum class GridCommand { Cut, Copy, Delete, SelectAll };

class LedgerPage : public QWidget {
  Q_OBJECT

 public:
  LedgerPage(LedgerModel* model, QWidget* parent = nullptr);

  LedgerKind kind() const { return kind_; }
  QTableView* grid() const { return grid_; }
  QPushButton* button(LedgerButton which) const;

  // Follows the ledger after a rebuild: grid shown or hidden, count box.
  void refresh();
  // Rebuilds the grid from its ledger. The selected rows stay in place, cut
  // to the rows left, as Edytuj and Usuń act on them; a grid without a
  // selection gets its first row.
  void rebuild();
  // Shows the last row selected and scrolls so that the last rows are in view.
  void showAddedRow();
  // Gives the grid the keyboard with a current, selected and visible row,
  // so that Enter and Delete act at once; nothing while the ledger is empty.
  void focusGrid();
  // Sets the column widths in proportion to the grid's width.
  void fitGridColumns();
  // The selected rows; the current row when nothing is selected.
  RowRange selectedRows() const;
  void selectAllRows();
  // Selects rows top..bottom, cut to the grid's last row.
  void selectRows(RowRange rows);
  // Bank tabs only: the four labels under the grid.
  void setAccountStrip(const AccountStrip& strip);

 signals:
  void buttonClicked(budget::ui::LedgerButton button);
  // Enter in the grid or a double click on a row.
  void editRequested();
  void gridCommand(budget::ui::GridCommand command);
  // A column title was clicked.
  void sortRequested(budget::SortChoice choice);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildButtonPanel(const LedgerPageSpec& spec);
  QWidget* buildAccountStrip(int account);
  void openContextMenu(const QPoint& position);
  void totalsChanged();
  void showTotals();
  void onTitleClicked(int column);

  LedgerModel* model_;
  LedgerKind kind_;
  QTableView* grid_;
  QStackedWidget* gridArea_;
  QWidget* background_;
  QLineEdit* count_ = nullptr;
  QLabel* totals_;
  std::optional<SortChoice> lastTitleSort_;  // of the last title clicked
  std::map<LedgerButton, QPushButton*> buttons_;
  QLabel* accountLabels_[4] = {};
};

}  // namespace budget::ui
