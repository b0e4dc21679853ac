#pragma once
// The small chart of "Główne menu": the loaded period's expenses by group
// as a ring, the largest groups each with its colour, sum and share beside
// it, or under it where the chart stands in a narrow place. A click, Enter or
// Space on it asks for "Bilans".

#include <QWidget>
#include <vector>

#include "budget/charts/expense_summary.h"

namespace budget::ui {

class ExpenseDonut : public QWidget {
  Q_OBJECT

 public:
  // Where the legend stands: right of the ring, or under it.
  enum class Arrangement { LegendBeside, LegendUnder };

  explicit ExpenseDonut(char decimalSeparator, QWidget* parent = nullptr);
  void setSlices(std::vector<ExpenseSlice> slices);
  const std::vector<ExpenseSlice>& slices() const { return slices_; }
  void setArrangement(Arrangement arrangement);
  Arrangement arrangement() const { return arrangement_; }
  // The size the chart needs in either arrangement; the size hint is the
  // one of its own.
  QSize sizeFor(Arrangement arrangement) const;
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
  struct LegendColumns {
    int name = 0;
    int sum = 0;
    int share = 0;
  };
  QString sumText(const ExpenseSlice& slice) const;
  QString shareText(const ExpenseSlice& slice) const;
  LegendColumns legendColumns() const;
  QSize legendSize(const LegendColumns& columns) const;

  const char decimalSeparator_;
  std::vector<ExpenseSlice> slices_;
  Arrangement arrangement_ = Arrangement::LegendBeside;
};

}  // namespace budget::ui
