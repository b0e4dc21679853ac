#include "budget/charts/ui/chart_canvas.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

constexpr int kLabelRight = 54;
constexpr int kAxisNumbersTop = 337;
const QColor kGridColumnColour(128, 128, 128);
const QColor kBarColour(255, 255, 0);

QRect filled(const ChartBox& box) {
  return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

void paintDots(QPainter& painter, const std::vector<ChartPoint>& dots) {
  painter.setPen(QPen(Qt::black, 1));
  for (const ChartPoint& dot : dots) painter.drawPoint(dot.x, dot.y);
}

}  // namespace

QColor toQColor(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
  setFixedSize(kCanvasWidth, kCanvasHeight);
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, Qt::white);
  look.setColor(QPalette::WindowText, Qt::black);
  setPalette(look);
  QFont small = font();
  small.setPixelSize(10);
  setFont(small);
}

void ChartCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  paint(painter);
}

void ChartCanvas::paintValueLabels(QPainter& painter,
                                   const std::array<QString, kValueLabelCount>& labels) const {
  painter.save();
  painter.setPen(Qt::black);
  // Large amounts get a smaller font rather than run off the left edge.
  int widest = 0;
  for (const QString& label : labels) {
    widest = std::max(widest, painter.fontMetrics().horizontalAdvance(label));
  }
  if (widest > kLabelRight) {
    QFont smaller = painter.font();
    smaller.setPixelSize(std::max(6, smaller.pixelSize() * kLabelRight / widest));
    painter.setFont(smaller);
  }
  const int height = painter.fontMetrics().height();
  for (int j = 0; j < kValueLabelCount; ++j) {
    const QRect box(0, kChartTop + 30 * j - height / 2, kLabelRight, height);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, labels[static_cast<std::size_t>(j)]);
  }
  painter.restore();
}

void ChartCanvas::paintAxisNumbers(QPainter& painter, const std::string& axisText,
                                   double firstCentre, double step) const {
  painter.setPen(Qt::black);
  const QStringList numbers =
      common::ui::toQt(axisText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const int height = painter.fontMetrics().height();
  for (int i = 0; i < numbers.size(); ++i) {
    const int centre = static_cast<int>(firstCentre + step * i);
    painter.drawText(QRect(centre - 10, kAxisNumbersTop, 20, height), Qt::AlignCenter, numbers[i]);
  }
}

void TimeChartCanvas::show(const TimeChart& chart, const TimeChartDrawing& drawing,
                           const std::array<QColor, kChartSeriesCount>& colours,
                           const std::array<std::string, kValueLabelCount>& labels) {
  chart_ = chart;
  drawing_ = drawing;
  colours_ = colours;
  for (std::size_t j = 0; j < labels.size(); ++j) labels_[j] = common::ui::toQt(labels[j]);
  update();
}

// The line of a series first, then its squares (outlined in its colour,
// filled white) over it, so each square reads whole.
void TimeChartCanvas::paint(QPainter& painter) const {
  paintDots(painter, drawing_.gridDots);
  for (const ChartLine& tick : drawing_.ticks) {
    painter.drawLine(tick.from.x, tick.from.y, tick.to.x, tick.to.y);
  }
  for (const SeriesTrace& trace : drawing_.traces) {
    const QColor colour = colours_[static_cast<std::size_t>(trace.series)];
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 1; i < trace.line.size(); ++i) {
      painter.drawLine(trace.line[i - 1].x, trace.line[i - 1].y, trace.line[i].x, trace.line[i].y);
    }
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::white);
    for (const ChartBox& square : trace.squares) {
      painter.drawRect(square.left, square.top, square.right - square.left,
                       square.bottom - square.top);
    }
  }
  painter.setBrush(Qt::NoBrush);
  paintValueLabels(painter, labels_);
  paintAxisNumbers(painter, chart_.axisText, 61, chart_.step);
}

void GroupChartCanvas::show(const GroupChartDrawing& drawing, const std::string& axisText) {
  drawing_ = drawing;
  axisText_ = axisText;
  update();
}

void GroupChartCanvas::paint(QPainter& painter) const {
  for (const ChartBox& column : drawing_.gridColumns) {
    painter.fillRect(filled(column), kGridColumnColour);
  }
  paintDots(painter, drawing_.gridDots);
  for (const ChartBox& bar : drawing_.bars) painter.fillRect(filled(bar), kBarColour);
  std::array<QString, kValueLabelCount> labels;
  for (int j = 0; j < kValueLabelCount; ++j) {
    labels[static_cast<std::size_t>(j)] = QString::number(100 - 10 * j) + QStringLiteral(" %");
  }
  paintValueLabels(painter, labels);
  paintAxisNumbers(painter, axisText_, barX(1) + 7.5, 18);
}

}  // namespace budget::ui
