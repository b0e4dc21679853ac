#pragma once
// The register grid's model: row i shows reading slot i + 1 as kind name,
// date and counter state, with the cell drawing's alignment and blanks. While
// a reading is being added, one empty row follows the readings.

#include <QAbstractTableModel>

#include "verozize/meter_register.h"

namespace verozize::ui {

class RegisterModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  RegisterModel(const MeterRegister& data, char decimalSeparator, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Rebuilds every row from the register.
  void rebuild();
  // Shows or removes the empty row of a reading being added.
  void setProvisionalRow(bool shown);
  // Redraws one reading's row (1-based slot).
  void refreshReading(int i);

 private:
  const MeterRegister& data_;
  char decimalSeparator_;
  bool provisional_ = false;
};

}  // namespace verozize::ui
