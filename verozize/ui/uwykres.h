#pragma once
// The chart window Twykrespaint: up to twelve readings of one meter drawn as
// consumption bars (ROZNICE) or as the rising counter state (ROSNACO), with
// the dates below and the value scale beside the drawing.

#include <QDialog>
#include <QWidget>
#include <array>

#include "verozize/meter_analysis.h"

class QLabel;
class QPainter;

namespace verozize::ui {

// Draws the chart on a 570 × 313 surface at the computed coordinates.
void drawMeterChart(QPainter& painter, const ChartData& chart, const ChartGeometry& geometry);

class ChartSurface : public QWidget {
  Q_OBJECT

 public:
  explicit ChartSurface(QWidget* parent = nullptr);
  void setChart(ChartData chart, ChartGeometry geometry);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartData chart_;
  ChartGeometry geometry_;
};

// What the window shows around the drawing (UTF-16 texts for Qt).
struct ChartCaptions {
  QString chartType;  // the title bar panel
  QString series;     // after "Seria danych:"
  QString unitPrice;  // after "Wartość jednostki:"
  QString meterName;  // after "Nazwa licznika:"
};

class Twykrespaint : public QDialog {
  Q_OBJECT

 public:
  explicit Twykrespaint(char decimalSeparator, QWidget* parent = nullptr);

  // Fills the window for a chart; exec() shows it.
  void setChart(const ChartData& chart, const ChartCaptions& captions);
  ChartSurface* surface() const { return surface_; }

 private:
  char decimalSeparator_;
  QLabel* title_;
  ChartSurface* surface_;
  std::array<QLabel*, kMaxChartPoints> dateLabels_{};
  std::array<QLabel*, 7> scaleLabels_{};
  QLabel* footer_;
};

}  // namespace verozize::ui
