#pragma once
// Table models of the three analysis grids. They show the texts the core
// computed; colours, fonts and the blank before or after a cell's text are
// model roles.

#include <QAbstractTableModel>

#include "budget/analysis/budget_status.h"
#include "budget/analysis/group_analysis.h"

namespace budget::ui {

// The group table of "Bilans" and "Prognoza": 60 rows, 4 columns.
class GroupTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // leadingBlank: column 0 is drawn with one blank before the name.
  explicit GroupTableModel(bool leadingBlank, QObject* parent = nullptr);

  void setRows(const std::array<GroupRowTexts, kGroupTotalCount>& rows);
  const std::array<GroupRowTexts, kGroupTotalCount>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  bool leadingBlank_;
  std::array<GroupRowTexts, kGroupTotalCount> rows_;
};

// The 34 lines of "Stan budżetu": 3 columns, bold, values below zero in red.
class BudgetStatusModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit BudgetStatusModel(char decimalSeparator, QObject* parent = nullptr);

  void setLines(const StatusLines& lines);
  const StatusLines& lines() const { return lines_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  char decimalSeparator_;
  StatusLines lines_;
};

}  // namespace budget::ui
