#pragma once
// Twykrespaint: the month or year chart of expenses, income and planned
// expenses, with its legend and each series' sum. Created once; it can be
// resized and maximised, and the chart follows its size.

#include <QDialog>

#include "budget/charts/time_chart.h"
#include "budget/data/database.h"

class QLabel;

namespace budget::ui {

class TimeChartCanvas;

// What the tab asks the month and year chart for.
struct TimeChartRequest {
  bool yearly = false;
  DateRange span;  // chartFrom, chartTo
  SeriesFlags ticked{true, true, true};
  std::array<Rgb, kChartSeriesCount> colours;
  bool grid = true;  // "Linie siatki"
};

class Twykrespaint : public QDialog {
  Q_OBJECT

 public:
  Twykrespaint(char decimalSeparator, QWidget* parent = nullptr);

  // Computes the chart from the period; exec() then shows it.
  void prepare(const PeriodData& period, const TimeChartRequest& request);

  TimeChartCanvas* canvas() const { return canvas_; }
  // The sum beside series s in the legend.
  QLabel* legendSum(std::size_t s) const { return legendSums_[s]; }

 signals:
  void helpRequested();

 private:
  QWidget* buildLegend();

  const char decimalSeparator_;
  TimeChartCanvas* canvas_;
  QLabel* title_;
  QLabel* caption_;
  std::array<QLabel*, kChartSeriesCount> legendSquares_{};
  std::array<QLabel*, kChartSeriesCount> legendSums_{};
};

}  // namespace budget::ui
