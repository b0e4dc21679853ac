#pragma once
// The tables of the shopping-list windows: the editor's 100 numbered,
// editable rows and the viewer's one column, and the cell editor that
// stores every keystroke.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "budget/notebook/shopping_list.h"

namespace budget::ui {

// Column 0 "nr" shows "n. ", column 1 "do kupienia" the cell as typed;
// editing column 1 stores the whole list at once.
class ShoppingEditorModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  ShoppingEditorModel(ShoppingListEditor& list, QObject* parent = nullptr);

  // The cells changed outside the grid (tidy, clear, an item turned into a row).
  void reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ShoppingListEditor& list_;
};

// The viewer's rows as they were when it was shown.
class ShoppingViewerModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setRows(std::vector<std::string> rows);
  const std::vector<std::string>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> rows_;
};

// A line editor that takes only Windows-1250 characters and hands every
// change to the model at once, so nothing typed waits for Enter.
class StoringCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
};

}  // namespace budget::ui
