#include "budget/ledgers/ui/ledger_model.h"


#include "budget/ledgers/entry_forms.h"
#include "budget/ledgers/ledger_sort.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/amount.h"
#include "common/date_text.h"
#include "common/ui/qtext.h"

namespace budget::ui {

namespace {

constexpr int kBalanceColumn = kLedgerColumnCount;

// Column 0 centred, the amount to the right, names and descriptions left.
Qt::Alignment columnAlignment(int column) {
  switch (column) {
    case 0:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case 1:
    case kBalanceColumn:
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

const LedgerTotals& LedgerModel::totals() const {
  if (totalsStale_) {
    totals_.recompute(session_.period().ledger(kind_), kind_, common::todayText(formats_).view());
    totalsStale_ = false;
  }
  return totals_;
}

int LedgerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int LedgerModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return isBankLedger(kind_) ? kLedgerColumnCount + 1 : kLedgerColumnCount;
}

QString LedgerModel::cellDisplay(const LedgerEntry& entry, int column) const {
  const QString text = common::ui::toQt(
      cellText(session_.db().groupNames, kind_, entry, column, formats_.decimalSeparator()));
  // The blank keeps the amount off the right border and the name off the left one.
  if (column == 1) return text + QLatin1Char(' ');
  if (column == 2) return QLatin1Char(' ') + text;
  return text;
}

QString LedgerModel::balanceDisplay(int row) const {
  return common::ui::toQt(common::formatAmount(totals().balanceAfter(row), decimalSeparator())) +
         QLatin1Char(' ');
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shownRows_ || index.column() >= columnCount()) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole: {
      // Until the grid is told, it may still show rows the ledger has just
      // dropped (a flow taking rows out and asking a question before the
      // grid is refreshed): those cells stay blank, never read past the rows.
      const Ledger& ledger = session_.period().ledger(kind_);
      if (index.row() >= ledger.count()) return {};
      if (index.column() == kBalanceColumn) return balanceDisplay(index.row());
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
      if (section == kBalanceColumn) return QStringLiteral("Saldo");
      return common::ui::toQt(columnTitle(kind_, section));
    case Qt::ToolTipRole:
      return section < kLedgerColumnCount && sortKeyOfColumn(kind_, section)
                 ? QStringLiteral("Kliknij, aby posortować tabelę według tej kolumny")
                 : QVariant();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    default:
      return {};
  }
}

void LedgerModel::rebuild() {
  beginResetModel();
  shownRows_ = session_.period().ledger(kind_).count();
  totalsStale_ = true;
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
  totalsStale_ = true;
  endInsertRows();
}

void LedgerModel::rowRewritten(int row) {
  if (row < 0 || row >= shownRows_) return;
  totalsStale_ = true;
  emit dataChanged(index(row, 0), index(row, kLedgerColumnCount - 1), {Qt::DisplayRole});
  // The new amount or kind moves the balance of every row from here on.
  if (isBankLedger(kind_)) {
    emit dataChanged(index(row, kBalanceColumn), index(shownRows_ - 1, kBalanceColumn),
                     {Qt::DisplayRole});
  }
}

}  // namespace budget::ui
