#pragma once
// The meter-kind editor Tedycjagrup: names and unit prices of kinds 1..30,
// edited in place in the grid "grupy".

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "common/formats.h"
#include "common/messages.h"
#include "verozize/kind_editing.h"

class QTableView;

namespace verozize::ui {

// The editor's rows until "&OK" stores them.
class KindRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit KindRowsModel(char decimalSeparator, QObject* parent = nullptr);

  void setRows(std::vector<KindRow> rows);
  const std::vector<KindRow>& rows() const { return rows_; }
  // Every price cell read, rounded to hundredths and formatted again.
  void normalizePrices();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  char decimalSeparator_;
  std::vector<KindRow> rows_;
};

class Tedycjagrup : public QDialog {
  Q_OBJECT

 public:
  Tedycjagrup(MeterRegister& data, common::MessageDialogs& messages,
              const common::Formats& formats, QWidget* parent = nullptr);

  // Shows the kinds; true when "&OK" stored the grid. "Przywróć domyślne"
  // changes the kinds at once, whatever follows.
  bool editKinds();
  // True when the kinds changed in any way while the editor was open.
  bool kindsChanged() const { return changed_; }
  KindRowsModel& model() { return *model_; }

 protected:
  // A price that cannot be stored keeps the editor open, with the refusal
  // shown and the price's cell current.
  void accept() override;

 private:
  void restoreDefaults();

  MeterRegister& data_;
  common::MessageDialogs& messages_;
  const common::Formats& formats_;
  KindRowsModel* model_;
  QTableView* grupy_;
  bool changed_ = false;
};

}  // namespace verozize::ui
