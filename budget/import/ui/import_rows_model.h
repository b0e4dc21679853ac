#pragma once
// The preview's table: one line per operation of the statement, with its
// tick box, date, signed amount, proposed kind, description, mirror box,
// expense group and the reason it is unticked. Reads the preview's rows
// directly; changes made for selected lines go through the setters.

#include <QAbstractTableModel>
#include <vector>

#include "budget/import/statement_import.h"
#include "common/formats.h"

namespace budget::ui {

class ImportRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Tick, Date, Amount, Kind, Description, Mirror, Group, Note, ColumnCount };

  ImportRowsModel(ImportPreview& preview, const GroupNames& groups, const PeriodData& period,
                  const common::Formats& formats, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The preview's rows were replaced (the file read again).
  void rowsReplaced();
  // Changes for the given lines.
  void setTicked(const std::vector<int>& rows, bool ticked);
  void setKind(const std::vector<int>& rows, std::uint8_t code);
  void setMirror(const std::vector<int>& rows, bool mirror);
  void setGroup(const std::vector<int>& rows, std::uint8_t code);

  int tickedCount() const;

 signals:
  void tickedCountChanged();

 private:
  QVariant displayText(const ImportRow& row, int column) const;
  void changed(const std::vector<int>& rows);

  ImportPreview& preview_;
  const GroupNames& groups_;
  const PeriodData& period_;
  const common::Formats& formats_;
};

}  // namespace budget::ui
