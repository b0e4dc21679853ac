#pragma once
// The balance chart Twykres2 and the forecast chart Twykres1: the share of
// each expense group in percent as bars, 30 groups at a time, and the table
// of all 60 groups beside them. Created once; the page shown stays as it
// was left.

#include <QDialog>

#include "budget/charts/group_chart.h"
#include "budget/data/database.h"

class QLabel;
class QPushButton;
class QTableView;

namespace budget::ui {

class GroupChartCanvas;
class GroupChartModel;

class GroupChartWindow : public QDialog {
  Q_OBJECT

 public:
  // Computes the chart of the span; exec() then shows it.
  void prepare(const PeriodData& period, const GroupNames& names, const DateRange& span, bool grid);

  GroupChartCanvas* canvas() const { return canvas_; }
  QPushButton* pageButton() const { return next_; }
  QTableView* table() const { return table_; }
  int page() const { return page_; }

 signals:
  void helpRequested();

 protected:
  GroupChartWindow(bool forecast, char decimalSeparator, QWidget* parent);

 private:
  QTableView* buildTable();
  QWidget* buildAxisRow();
  void turnPage();
  void showPage();

  const bool forecast_;
  const char decimalSeparator_;
  GroupChart chart_;
  bool grid_ = true;
  int page_ = 0;
  GroupChartCanvas* canvas_;
  GroupChartModel* model_;
  QTableView* table_;
  QPushButton* next_ = nullptr;
  QLabel* title_;
};

// "Graficzna prezentacja bilansu na podany okres": expenses by group.
class Twykres2 : public GroupChartWindow {
  Q_OBJECT

 public:
  explicit Twykres2(char decimalSeparator, QWidget* parent = nullptr);
};

// "Graficzna prezentacja prognozy na podany okres": planned expenses by group.
class Twykres1 : public GroupChartWindow {
  Q_OBJECT

 public:
  explicit Twykres1(char decimalSeparator, QWidget* parent = nullptr);
};

}  // namespace budget::ui
