#pragma once
// The fixed-size drawing surfaces of the chart windows. Each draws what the
// core placed, in device-independent pixels with antialiasing off, so every
// dot and edge lands on the pixel the core gave it, also on a high-DPI
// screen. The chart window puts its surface at the top left of its client
// area, so the surface's coordinates are the window's.

#include <QColor>
#include <QWidget>
#include <array>
#include <string>

#include "budget/charts/chart_drawing.h"

class QPainter;

namespace budget::ui {

inline constexpr int kCanvasWidth = 620;
inline constexpr int kCanvasHeight = 356;

QColor toQColor(const Rgb& colour);

class ChartCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit ChartCanvas(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void paint(QPainter& painter) const = 0;
  // The texts left of the axis, right-aligned, one centred on each of the
  // eleven ticks from the top (y = 30) down to the zero line.
  void paintValueLabels(QPainter& painter,
                        const std::array<QString, kValueLabelCount>& labels) const;
  // The numbers of the axis text, each centred under its position.
  void paintAxisNumbers(QPainter& painter, const std::string& axisText, double firstCentre,
                        double step) const;
};

// The month and year charts.
class TimeChartCanvas : public ChartCanvas {
  Q_OBJECT

 public:
  using ChartCanvas::ChartCanvas;
  void show(const TimeChart& chart, const TimeChartDrawing& drawing,
            const std::array<QColor, kChartSeriesCount>& colours,
            const std::array<std::string, kValueLabelCount>& labels);

 protected:
  void paint(QPainter& painter) const override;

 private:
  TimeChart chart_;
  TimeChartDrawing drawing_;
  std::array<QColor, kChartSeriesCount> colours_;
  std::array<QString, kValueLabelCount> labels_;
};

// The bars of the balance and forecast charts.
class GroupChartCanvas : public ChartCanvas {
  Q_OBJECT

 public:
  using ChartCanvas::ChartCanvas;
  void show(const GroupChartDrawing& drawing, const std::string& axisText);

 protected:
  void paint(QPainter& painter) const override;

 private:
  GroupChartDrawing drawing_;
  std::string axisText_;
};

}  // namespace budget::ui
