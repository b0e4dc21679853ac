#pragma once
// The two charts of "Porównanie okresów": the chosen groups' expenses
// stacked per period (the eight largest groups, the rest together), and
// income against expenses per period. The chart follows the window's size.

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "budget/trends/trend_table.h"

namespace budget::ui {

class TrendChart : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Groups, IncomeAgainstExpenses };

  TrendChart(Kind kind, char decimalSeparator, QWidget* parent = nullptr);

  void setTable(const trends::TrendTable& table);

  // One coloured series of bars: a value per period.
  struct Series {
    QString name;
    QColor colour;
    std::vector<double> values;
    double total = 0.0;
  };
  const std::vector<Series>& series() const { return series_; }

  QSize sizeHint() const override { return {640, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void groupSeries(const trends::TrendTable& table);
  void incomeSeries(const trends::TrendTable& table);
  double largestBar() const;

  Kind kind_;
  char decimalSeparator_;
  QStringList periodNames_;
  std::vector<Series> series_;
};

}  // namespace budget::ui
