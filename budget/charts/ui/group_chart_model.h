#pragma once
// The table "opisgrup" beside the bars of a balance or forecast chart: 60
// rows of number, group name, count, value and percent.

#include <QAbstractTableModel>

#include "budget/charts/group_chart.h"

namespace budget::ui {

class GroupChartModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GroupChartModel(QObject* parent = nullptr);

  void setTable(const GroupChartTable& table);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  GroupChartTable table_;
};

}  // namespace budget::ui
