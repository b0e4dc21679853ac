/*
 * Presents the register's readings as a three-column table model, turning each slot's kind, date
 * and value texts into padded, aligned cells. While a reading is being added, one empty row
 * follows the readings. Callers show or drop that row, rebuild everything, or redraw one row as
 * the register changes.
 */
#include "verozize/ui/register_model.h"

#include "common/ui/qtext.h"
#include "verozize/register_flows.h"

namespace verozize::ui {
namespace {

enum Column { KindColumn, DateColumn, ValueColumn, ColumnCount };

}  // namespace

RegisterModel::RegisterModel(const MeterRegister& data, char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), data_(data), decimalSeparator_(decimalSeparator) {}

int RegisterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : data_.count() + (provisional_ ? 1 : 0);
}

int RegisterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const {
  // Row 0 is slot 1. The provisional row's slot is count + 1, so the test below gives it no text
  // and no alignment.
  const int slot = index.row() + 1;
  if (!index.isValid() || slot > data_.count()) return {};
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment horizontal = index.column() == KindColumn   ? Qt::AlignLeft
                                     : index.column() == DateColumn ? Qt::AlignHCenter
                                                                    : Qt::AlignRight;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case KindColumn:
      // The leading space on the left-aligned columns, and the trailing space on the right-aligned
      // value, keep the text off the cell borders.
      return " " + common::ui::toQt(kindCellText(data_, slot));
    case DateColumn:
      return " " + common::ui::toQt(dateCellText(data_, slot));
    case ValueColumn:
      return common::ui::toQt(valueCellText(data_, slot, decimalSeparator_)) + " ";
    default:
      return {};
  }
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[ColumnCount] = {"Rodzaj", "Data zapisu", "Stan licznika"};
  return section >= 0 && section < ColumnCount ? QString(kTitles[section]) : QVariant();
}

// The reset also drops the provisional row, so the grid matches the register again after any
// change of count.
void RegisterModel::rebuild() {
  beginResetModel();
  provisional_ = false;
  endResetModel();
}

void RegisterModel::setProvisionalRow(bool shown) {
  if (shown == provisional_) return;
  // The empty row sits at row count, just past the last reading; removing it uses the count at
  // that moment.
  const int row = data_.count();
  if (shown) {
    beginInsertRows({}, row, row);
    provisional_ = true;
    endInsertRows();
  } else {
    beginRemoveRows({}, row, row);
    provisional_ = false;
    endRemoveRows();
  }
}

void RegisterModel::refreshReading(int i) {
  // Slot i is row i - 1; all three columns are redrawn.
  emit dataChanged(index(i - 1, 0), index(i - 1, ColumnCount - 1));
}

}  // namespace verozize::ui
