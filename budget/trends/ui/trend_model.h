#pragma once
// The summary table as a grid: a row per group (then the totals line,
// income, planned expenses and the three accounts), a column per period and
// the average last. Each cell's tooltip tells the change against the period
// before it.

#include <QAbstractTableModel>

#include "budget/trends/trend_table.h"

namespace budget::ui {

class TrendModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TrendModel(char decimalSeparator, QObject* parent = nullptr);

  // Shows the table; the shape changes only when its rows or columns did.
  void setTable(trends::TrendTable table);
  const trends::TrendTable& table() const { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString valueText(const std::optional<double>& value) const;
  QString toolTip(const trends::TrendRow& row, int column) const;

  char decimalSeparator_;
  trends::TrendTable table_;
};

}  // namespace budget::ui
