/*
 * Presents a GroupChartTable of strings as a read-only Qt table of fixed size: kGroupTotalCount
 * rows by kGroupChartColumns columns, headed by groupChartTitles. setTable copies the whole table
 * and signals every cell as changed, because the row and column counts never change.
 */
#include "budget/charts/ui/group_chart_model.h"

#include <QBrush>

#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// Number centred, name left, the figures right with a trailing blank.
Qt::Alignment columnAlignment(int column) {
  if (column == 0) return Qt::AlignCenter;
  if (column == 1) return Qt::AlignLeft | Qt::AlignVCenter;
  return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

GroupChartModel::GroupChartModel(QObject* parent) : QAbstractTableModel(parent) {}

void GroupChartModel::setTable(const GroupChartTable& table) {
  table_ = table;
  // The shape is fixed, so one dataChanged over the full range is enough and no model reset is
  // needed.
  emit dataChanged(index(0, 0), index(kGroupTotalCount - 1, kGroupChartColumns - 1));
}

int GroupChartModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: only the invalid root index has rows.
  return parent.isValid() ? 0 : kGroupTotalCount;
}

int GroupChartModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGroupChartColumns;
}

QVariant GroupChartModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kGroupTotalCount || index.column() >= kGroupChartColumns) {
    return {};
  }
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: {
      const std::string& text =
          table_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(column)];
      // The number and name columns show as stored. A non-empty figure gets a trailing blank so it
      // stands off the right edge of the cell; "12,5" shows as "12,5 ".
      if (column < 2 || text.empty()) return toQt(text);
      return toQt(text) + QLatin1Char(' ');
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(columnAlignment(column));
    default:
      return {};
  }
}

QVariant GroupChartModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the horizontal header has text; rows are unnamed.
  if (orientation != Qt::Horizontal || section < 0 || section >= kGroupChartColumns) return {};
  if (role == Qt::DisplayRole) {
    return toQt(groupChartTitles()[static_cast<std::size_t>(section)]);
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue<Qt::Alignment>(Qt::AlignCenter);
  return {};
}

}  // namespace budget::ui
