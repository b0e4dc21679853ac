#pragma once
// The table model of one ledger grid. It reads the ledger of the loaded
// period directly; the number of rows it reports follows the ledger only
// when told (reset, rows appended), so views always see consistent changes.
// A bank account's grid has a fifth column, "Saldo": the balance after each
// row, worked out with the other totals whenever the model is told of a
// change, never stored.

#include <QAbstractTableModel>

#include "budget/data/session.h"
#include "budget/ledgers/ledger_totals.h"
#include "common/formats.h"

namespace budget::ui {

class LedgerModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  LedgerModel(const Session& session, const common::Formats& formats, LedgerKind kind,
              QObject* parent = nullptr);

  LedgerKind kind() const { return kind_; }
  // The sums of the rows shown, as of the last change the model was told
  // of: worked out at the first need after a change, so that a rebuild of
  // grids nobody looks at costs nothing more.
  const LedgerTotals& totals() const;
  char decimalSeparator() const { return formats_.decimalSeparator(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The ledger may have changed in any way: rebuild from it.
  void rebuild();
  // Rows were appended to the ledger: insert them at the end.
  void syncAppendedRows();
  // Row (0-based) was rewritten in place.
  void rowRewritten(int row);

 private:
  QString cellDisplay(const LedgerEntry& entry, int column) const;
  QString balanceDisplay(int row) const;

  const Session& session_;
  const common::Formats& formats_;
  LedgerKind kind_;
  int shownRows_ = 0;
  mutable LedgerTotals totals_;
  mutable bool totalsStale_ = true;
};

}  // namespace budget::ui
