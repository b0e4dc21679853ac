#pragma once
// The shopping-list viewer: a small window that stays on top of the others
// and shows the items as they were when it was shown.

#include <QDialog>

#include "budget/data/side_files.h"

class QTableView;

namespace budget::ui {

class ShoppingViewerModel;

class Tshowlistazakupow : public QDialog {
  Q_OBJECT

 public:
  explicit Tshowlistazakupow(QWidget* parent = nullptr);

  // Fills the rows from the list and shows the window (modeless).
  void showList(const ShoppingList& list);
  QTableView* grid() const { return grid_; }
  ShoppingViewerModel* model() const { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fitColumn();
  void copy();

  ShoppingViewerModel* model_;
  QTableView* grid_;
};

}  // namespace budget::ui
