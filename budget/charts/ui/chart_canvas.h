#pragma once
// The drawing surfaces of the chart windows. Each draws what the core
// placed in the chart's drawing space of 620 × 356, stretched evenly to the
// surface's size (so the chart follows a resized or maximised window),
// antialiased, in the palette's base and text colours.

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
  QSize sizeHint() const override { return {kCanvasWidth, kCanvasHeight}; }
  // Where a point of the drawing space lands on the surface.
  QPointF toSurface(const QPointF& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void paint(QPainter& painter) const = 0;
  // The axis numbers, each centred under its position.
  void paintAxisNumbers(QPainter& painter, const std::string& axisText, double firstCentre,
                        double step) const;
  // The labels left of the value axis, right-aligned, each centred on its height.
  void paintMarks(QPainter& painter, const std::vector<ScaleMark>& marks) const;
  void paintLines(QPainter& painter, const std::vector<ChartLine>& lines, const QColor& colour) const;

 private:
  double zoom() const;
};

// The month and year charts.
class TimeChartCanvas : public ChartCanvas {
  Q_OBJECT

 public:
  using ChartCanvas::ChartCanvas;
  void show(const TimeChart& chart, const TimeChartDrawing& drawing,
            const std::array<QColor, kChartSeriesCount>& colours);
  // "Brak danych" is shown instead of the chart.
  bool showsNoData() const { return drawing_.empty(); }

 protected:
  void paint(QPainter& painter) const override;

 private:
  TimeChart chart_;
  TimeChartDrawing drawing_;
  std::array<QColor, kChartSeriesCount> colours_;
};

// The bars of the balance and forecast charts.
class GroupChartCanvas : public ChartCanvas {
  Q_OBJECT

 public:
  using ChartCanvas::ChartCanvas;
  void show(const GroupChartDrawing& drawing, const std::string& axisText);
  // The fill of the bar at place p (1..30): neighbours always differ.
  static QColor barColour(int place);

 protected:
  void paint(QPainter& painter) const override;

 private:
  void paintBarLabel(QPainter& painter, const GroupBar& bar) const;

  GroupChartDrawing drawing_;
  std::string axisText_;
};

}  // namespace budget::ui
