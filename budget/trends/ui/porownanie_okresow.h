#pragma once
// The window "Porównanie okresów": the summary table of groups over periods
// with its average column and totals line, the span of periods and the
// groups shown, the two charts, and the progress of the summary, which fills
// the periods' columns as they are read.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "budget/data/names.h"
#include "budget/trends/trend_table.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTabWidget;

namespace budget::ui {

class SummaryWorker;
class TrendChart;
class TrendModel;

class TporownanieOkresow : public QDialog {
  Q_OBJECT

 public:
  TporownanieOkresow(char decimalSeparator, QWidget* parent = nullptr);
  ~TporownanieOkresow() override;

  // Shows the periods and groups of the open database and runs the worker,
  // which already holds the loaded period's figures; a summary still
  // running is cancelled. The span is the last twelve periods, every group
  // is chosen.
  void showSummary(std::vector<std::string> periodNames, const GroupNames& groupNames,
                   std::unique_ptr<SummaryWorker> worker);
  // Cancels a summary still running (closing the window or the database).
  void stopSummary();

  const trends::TrendTable& table() const;
  TrendModel* model() const { return model_; }
  // The clipboard's text of the table, as "&Kopiuj" puts it there.
  QString clipboardText() const;

 signals:
  void exportRequested();
  void printRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QWidget* buildChoicePanel();
  QWidget* buildBottomRow();
  void fillChoices(const GroupNames& groupNames);
  void spanChanged(bool fromChanged);
  void setAllGroups(bool checked);
  trends::TrendChoice choice() const;
  void refresh();
  void showProgress(int done, int total);
  void summaryFinished();
  void copyTable();

  char decimalSeparator_;
  std::vector<std::string> periodNames_;
  GroupNames groupNames_;
  std::unique_ptr<SummaryWorker> worker_;
  TrendModel* model_;
  QComboBox* from_ = nullptr;
  QComboBox* to_ = nullptr;
  QListWidget* groups_ = nullptr;
  QTabWidget* views_ = nullptr;
  QTableView* grid_ = nullptr;
  TrendChart* groupChart_ = nullptr;
  TrendChart* incomeChart_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* status_ = nullptr;
  bool filling_ = false;  // the choices are being filled: no refresh per item
};

}  // namespace budget::ui
