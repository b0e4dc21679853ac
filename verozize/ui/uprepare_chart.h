#pragma once
// The analysis dialog TprepareChart: the readings of one meter kind as
// counter states or as consumption, each with its value in złoty, and the
// chart of up to twelve of them from the chosen row on.

#include <QAbstractTableModel>
#include <QDialog>

#include "common/formats.h"
#include "common/messages.h"
#include "verozize/meter_analysis.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QTableView;

namespace verozize::ui {

class Twykrespaint;

// The list SGLista: one row per entry, or one empty row when there is none.
class AnalysisModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit AnalysisModel(char decimalSeparator, QObject* parent = nullptr);

  void setList(MeterAnalysisList list, ChartType type);
  void clear();
  const MeterAnalysisList& list() const { return list_; }
  // The three cell texts of entry row (Windows-1250), as copied.
  std::string rowText(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  char decimalSeparator_;
  MeterAnalysisList list_;
  ChartType type_ = ChartType::CumulativeState;
};

class TprepareChart : public QDialog {
  Q_OBJECT

 public:
  TprepareChart(const MeterRegister& data, common::MessageDialogs& messages,
                const common::Formats& formats, QWidget* parent = nullptr);

  // Refills the kind list, clears the choices and shows the dialog.
  void showAnalysis();
  // Builds the chart from the first selected row and shows it.
  void showChart();
  void copySelection();

  QComboBox* kindList() const { return CBLicznik_; }
  QButtonGroup* chartTypes() const { return RG2_; }
  QButtonGroup* series() const { return RB4_; }
  QTableView* list() const { return SGLista_; }
  Twykrespaint* chartWindow() const { return wykres_; }

 private:
  void reset();
  void kindChosen();
  void rebuildList();

  const MeterRegister& data_;
  common::MessageDialogs& messages_;
  const common::Formats& formats_;
  QComboBox* CBLicznik_;
  QLabel* stawka_;
  QButtonGroup* RG2_;
  QButtonGroup* RB4_;
  AnalysisModel* model_;
  QTableView* SGLista_;
  Twykrespaint* wykres_;
};

}  // namespace verozize::ui
