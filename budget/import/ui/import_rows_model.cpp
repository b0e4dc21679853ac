/*
 * Shows ImportPreview::rows as a table and edits them in place. data and displayText read each
 * row's proposed entry and source fields. setData and the bulk setters used by the dialog's
 * selection bar write to the same rows and emit dataChanged for every touched row. Tick changes
 * also emit tickedCountChanged. The model keeps references only, so the preview, groups, period
 * and formats must outlive it.
 */
#include "budget/import/ui/import_rows_model.h"

#include <QBrush>
#include <QColor>

#include "budget/ledgers/bank_accounts.h"
#include "common/amount.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::toQt;

ImportRowsModel::ImportRowsModel(ImportPreview& preview, const GroupNames& groups,
                                 const PeriodData& period, const common::Formats& formats,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      preview_(preview),
      groups_(groups),
      period_(period),
      formats_(formats) {}

int ImportRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(preview_.rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportRowsModel::displayText(const ImportRow& row, int column) const {
  // Income versus expense follows the proposed entry's kind code, so changing the kind can switch
  // the Mirror caption and show or hide the group.
  const bool income = bankOperationIsIncome(row.entry.code);
  switch (column) {
    case Date:
      return toQt(row.entry.date);
    case Amount:
      // The amount shown is the signed one read from the file, formatted with the user's decimal
      // separator.
      return toQt(common::formatAmount(row.source.amount, formats_.decimalSeparator()));
    case Kind:
      return toQt(bankOperationName(row.entry.code));
    case Description:
      return toQt(row.entry.description);
    case Mirror:
      return income ? QStringLiteral("Przychód") : QStringLiteral("Rozchód");
    case Group:
      // A group is shown only for an expense row with its mirror box set.
      return row.mirror && !income ? toQt(groupName(groups_, row.group)) : QString();
    case Note:
      return toQt(importNoteText(row.note, preview_.span));
    default:
      return {};
  }
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ImportRow& row = preview_.rows[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return displayText(row, index.column());
    case Qt::CheckStateRole:
      if (index.column() == Tick) return row.ticked ? Qt::Checked : Qt::Unchecked;
      if (index.column() == Mirror) return row.mirror ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == Amount) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::ForegroundRole:
      // Rows carrying any note are greyed in every column.
      if (row.note != ImportNote::None) return QBrush(QColor(0x80, 0x80, 0x80));
      return {};
    case Qt::ToolTipRole:
      if (index.column() == Description) {
        return toQt(row.source.counterparty + (row.source.counterparty.empty() ? "" : " | ") +
                    row.source.description);
      }
      return {};
    default:
      return {};
  }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  // Captions follow the Column enum order and must be kept in step with it.
  static const char* const kCaptions[ColumnCount] = {
      "Importuj", "Data", "Kwota", "Rodzaj operacji", "Opis", "Dopisz również do",
      "Grupa wydatków", "Uwagi"};
  return section >= 0 && section < ColumnCount ? QString::fromUtf8(kCaptions[section]) : QVariant();
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == Tick || index.column() == Mirror) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole) return false;
  const bool on = value.toInt() == Qt::Checked;
  // Clicks go through the bulk setters, so the same signals fire as for the selection bar.
  if (index.column() == Tick) setTicked({index.row()}, on);
  else if (index.column() == Mirror) setMirror({index.row()}, on);
  else return false;
  return true;
}

void ImportRowsModel::rowsReplaced() {
  // The rows vector was replaced wholesale, so views must drop every index. The tick count is
  // announced again because the new rows carry their own ticks.
  beginResetModel();
  endResetModel();
  emit tickedCountChanged();
}

void ImportRowsModel::changed(const std::vector<int>& rows) {
  for (const int row : rows) emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// Row numbers are not checked; callers pass indexes of existing rows.
void ImportRowsModel::setTicked(const std::vector<int>& rows, bool ticked) {
  for (const int row : rows) preview_.rows[static_cast<std::size_t>(row)].ticked = ticked;
  changed(rows);
  emit tickedCountChanged();
}

void ImportRowsModel::setKind(const std::vector<int>& rows, std::uint8_t code) {
  for (const int index : rows) {
    ImportRow& row = preview_.rows[static_cast<std::size_t>(index)];
    const bool directionChanged = bankOperationIsIncome(row.entry.code) != bankOperationIsIncome(code);
    row.entry.code = code;
    // The mirror proposal is redone only when the kind flips between income and expense. Switching
    // between two expense kinds keeps the user's mirror box and group.
    if (directionChanged) reproposeMirror(row, period_);
  }
  changed(rows);
}

void ImportRowsModel::setMirror(const std::vector<int>& rows, bool mirror) {
  for (const int row : rows) preview_.rows[static_cast<std::size_t>(row)].mirror = mirror;
  changed(rows);
}

void ImportRowsModel::setGroup(const std::vector<int>& rows, std::uint8_t code) {
  for (const int index : rows) {
    ImportRow& row = preview_.rows[static_cast<std::size_t>(index)];
    row.group = code;
    // Picking a group ticks the mirror box of an expense row, because the group is shown and used
    // only with it; income rows keep their box as it was.
    if (!bankOperationIsIncome(row.entry.code)) row.mirror = true;
  }
  changed(rows);
}

int ImportRowsModel::tickedCount() const {
  int count = 0;
  for (const ImportRow& row : preview_.rows) count += row.ticked ? 1 : 0;
  return count;
}

}  // namespace budget::ui
