#include "budget/ledgers/ui/ledger_model.h"


#include "budget/ledgers/ledger_texts.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

// Column 0 centred, the amount to the right, names and descriptions left.
Qt::Alignment columnAlignment(int column) {
  switch (column) {
    case 0:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case 1:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

LedgerModel::LedgerModel(const Session& session, const common::Formats& formats, LedgerKind kind,
                         QObject* parent)
    : QAbstractTableModel(parent), session_(session), formats_(formats), kind_(kind) {
  shownRows_ = session_.period().ledger(kind_).count();
}

int LedgerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int LedgerModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLedgerColumnCount;
}

QString LedgerModel::cellDisplay(const LedgerEntry& entry, int column) const {
  const QString text = common::ui::toQt(
      cellText(session_.db().groupNames, kind_, entry, column, formats_.decimalSeparator()));
  // The blank keeps the amount off the right border and the name off the left one.
  if (column == 1) return text + QLatin1Char(' ');
  if (column == 2) return QLatin1Char(' ') + text;
  return text;
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shownRows_ || index.column() >= kLedgerColumnCount) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole: {
      // Until the grid is told, it may still show rows the ledger has just
      // dropped (a flow taking rows out and asking a question before the
      // grid is refreshed): those cells stay blank, never read past the rows.
      const Ledger& ledger = session_.period().ledger(kind_);
      if (index.row() >= ledger.count()) return {};
      return cellDisplay(ledger.row(index.row()), index.column());
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(columnAlignment(index.column()));
    default:
      return {};
  }
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
    case Qt::DisplayRole:
      return common::ui::toQt(columnTitle(kind_, section));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    default:
      return {};
  }
}

void LedgerModel::rebuild() {
  beginResetModel();
  shownRows_ = session_.period().ledger(kind_).count();
  endResetModel();
}

void LedgerModel::syncAppendedRows() {
  const int count = session_.period().ledger(kind_).count();
  if (count <= shownRows_) {
    rebuild();
    return;
  }
  beginInsertRows(QModelIndex(), shownRows_, count - 1);
  shownRows_ = count;
  endInsertRows();
}

void LedgerModel::rowRewritten(int row) {
  if (row < 0 || row >= shownRows_) return;
  emit dataChanged(index(row, 0), index(row, kLedgerColumnCount - 1), {Qt::DisplayRole});
}

}  // namespace budget::ui
