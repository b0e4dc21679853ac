/*
 * Presents a trend table in a Qt view: each table row becomes a grid row, with the label in column
 * 0, one column per period, and the average in the last column. setTable swaps the whole table,
 * either in place or by resetting the model. data() and headerData() read only the stored table_.
 * Amounts are formatted with the decimal separator fixed at construction. Tooltips add each cell's
 * expense count and its percentage change against the previous period.
 */
#include "budget/trends/ui/trend_model.h"

#include <QFont>

#include "common/amount.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::toQt;

TrendModel::TrendModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

void TrendModel::setTable(trends::TrendTable table) {
  // Views are told only that cell values changed, which keeps selection and scrolling, when the
  // row count, periods, column titles and every row label all match the old table; any other
  // difference resets the model.
  const bool sameShape = table.rows.size() == table_.rows.size() &&
                         table.periods == table_.periods &&
                         table.columnTitles == table_.columnTitles;
  bool sameLabels = sameShape;
  for (std::size_t r = 0; sameLabels && r < table.rows.size(); ++r) {
    sameLabels = table.rows[r].label == table_.rows[r].label;
  }
  if (sameLabels) {
    table_ = std::move(table);
    // An empty table has no valid corner index, so no signal is sent for it.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return;
  }
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int TrendModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

// The label, a column per period, the average.
int TrendModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.periods.size()) + 2;
}

QString TrendModel::valueText(const std::optional<double>& value) const {
  return value ? toQt(common::formatAmount(*value, decimalSeparator_)) : QString();
}

// column is already the period index (the view column minus 1). The count line appears only when
// counts covers that period. The change line appears only when changeAgainstPrevious returns a
// value, which gets an explicit plus sign when positive.
QString TrendModel::toolTip(const trends::TrendRow& row, int column) const {
  QStringList lines;
  const auto c = static_cast<std::size_t>(column);
  if (c < row.counts.size()) lines << QStringLiteral("Liczba wydatków: %1").arg(row.counts[c]);
  if (const auto change = trends::changeAgainstPrevious(row, c)) {
    QString percent = toQt(common::formatAmount(*change, decimalSeparator_));
    if (*change > 0) percent.prepend('+');
    lines << QStringLiteral("Zmiana wobec poprzedniego okresu: %1 %").arg(percent);
  }
  return lines.join('\n');
}

QVariant TrendModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const trends::TrendRow& row = table_.rows[static_cast<std::size_t>(index.row())];
  // With 3 periods the view columns are 0 to 4: column 4 gives 3, which equals periods.size(), so
  // it is the average; column 0 gives -1 but is handled as the label first.
  const int column = index.column() - 1;  // the period's column, or the average
  const bool isAverage = column == static_cast<int>(table_.periods.size());
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == 0) return toQt(row.label);
      return valueText(isAverage ? row.average : row.values[static_cast<std::size_t>(column)]);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      // Total rows and the whole average column are bold.
      if (row.kind == trends::TrendRowKind::Total || isAverage) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::ToolTipRole:
      return index.column() == 0 || isAverage ? QVariant() : QVariant(toolTip(row, column));
    default:
      return {};
  }
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QStringLiteral("Grupa");
  // The last section is the average header; the sections between map to columnTitles shifted by
  // one.
  if (section == columnCount() - 1) return QStringLiteral("Średnia");
  return toQt(table_.columnTitles[static_cast<std::size_t>(section - 1)]);
}

}  // namespace budget::ui
