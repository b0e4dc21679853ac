#pragma once
// The small chart of "Główne menu": the loaded period's expenses by group
// as a ring, the largest groups each with its colour, sum and share beside
// it. A click, Enter or Space on it asks for "Bilans".

#include <QWidget>
#include <vector>

#include "budget/charts/expense_summary.h"

namespace budget::ui {

class ExpenseDonut : public QWidget {
  Q_OBJECT

 public:
  explicit ExpenseDonut(char decimalSeparator, QWidget* parent = nullptr);
  void setSlices(std::vector<ExpenseSlice> slices);
  const std::vector<ExpenseSlice>& slices() const { return slices_; }
  QSize sizeHint() const override;

 signals:
  void balanceRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int ringSize() const;
  int lineHeight() const;

  const char decimalSeparator_;
  std::vector<ExpenseSlice> slices_;
};

}  // namespace budget::ui
