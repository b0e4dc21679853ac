/*
 * Draws the meter chart and hosts it in a fixed-size dialog. Twykrespaint::setChart computes a
 * ChartGeometry from the chart, moves one date label under each point, fills the seven scale
 * labels, sets the title and footer, and then hands chart and geometry to ChartSurface, whose
 * paintEvent calls drawMeterChart. In ROSNACO mode the points are joined by a thick black line
 * with red squares and vertical grid lines; otherwise each point gets a filled bar down to the
 * baseline, with a red line across the tops.
 */
#include "verozize/ui/uwykres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>

#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"
#include "common/ui/message_dialogs.h"

namespace verozize::ui {
namespace {

const QColor kBackground(207, 207, 223);
const QColor kBarFill(85, 0, 0);
// An odd side lets a marker centre exactly on its point: 7 / 2 = 3 pixels on each side.
constexpr int kSquareSide = 7;
// Scale ticks run from x 1 to x 5 at the left edge of the surface.
constexpr int kTickLeft = 1;
constexpr int kTickRight = 5;
constexpr int kLabelRowHeight = 16;
constexpr int kScaleWidth = 70;
constexpr int kPlotSpacing = 6;
constexpr int kDateLabelWidth = 70;
// Where the drawing starts within the row of date labels.
constexpr int kSurfaceLeft = kScaleWidth + kPlotSpacing;

}  // namespace

// The layers are painted in order (background, frame, white grid lines, bars, polyline, markers,
// ticks), and each covers the ones before it. g.y must have at least as many entries as g.x, since
// both are indexed by the same i.
void drawMeterChart(QPainter& painter, const ChartData& chart, const ChartGeometry& g) {
  const int width = ChartGeometry::kWidth;
  const int height = ChartGeometry::kHeight;
  const bool rising = chart.mode == ChartMode::ROSNACO;
  painter.fillRect(QRect(0, 0, 583, height), kBackground);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, width - 1, height - 1);

  painter.setPen(QPen(Qt::white, 1));
  // Each point gets a horizontal white line at its height; vertical lines through the points are
  // drawn only in ROSNACO mode.
  for (std::size_t i = 0; i < g.x.size(); ++i) {
    if (rising) painter.drawLine(g.x[i], 1, g.x[i], height - 2);
    painter.drawLine(1, g.y[i], width - 1, g.y[i]);
  }
  if (!rising) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kBarFill);
    for (std::size_t i = 0; i < g.x.size(); ++i) {
      // The outline takes the pixels from x − 10 to x + 9 and from one below
      // the point down to the row above the baseline.
      const QRect bar(QPoint(g.x[i] - ChartGeometry::kBarHalfWidth, g.y[i] + 1),
                      QPoint(g.x[i] + ChartGeometry::kBarHalfWidth - 2,
                             ChartGeometry::kBaseline - 2));
      painter.drawRect(bar.normalized());
    }
    painter.setBrush(Qt::NoBrush);
  }
  QPolygon line;
  for (std::size_t i = 0; i < g.x.size(); ++i) line << QPoint(g.x[i], g.y[i]);
  // The 3-pixel line is drawn over the bars, so the bar tops stay visible beneath it.
  painter.setPen(QPen(rising ? Qt::black : Qt::red, 3));
  painter.drawPolyline(line);
  if (rising) {
    for (std::size_t i = 0; i < g.x.size(); ++i) {
      painter.fillRect(g.x[i] - kSquareSide / 2, g.y[i] - kSquareSide / 2, kSquareSide,
                       kSquareSide, Qt::red);
    }
  }
  painter.setPen(QPen(Qt::black, 1));
  // Ticks are drawn last so they stay visible over the bars and lines.
  for (const int y : g.tickY) painter.drawLine(kTickLeft, y, kTickRight, y);
}

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("wykres");
  setFixedSize(ChartGeometry::kWidth, ChartGeometry::kHeight);
}

// Stores the chart and its geometry and schedules a repaint; drawing happens only in paintEvent.
void ChartSurface::setChart(ChartData chart, ChartGeometry geometry) {
  chart_ = std::move(chart);
  geometry_ = std::move(geometry);
  update();
}

void ChartSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawMeterChart(painter, chart_, geometry_);
}

Twykrespaint::Twykrespaint(char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      decimalSeparator_(decimalSeparator),
      title_(common::ui::dialogBand({})),
      surface_(new ChartSurface),
      footer_(new QLabel) {
  setObjectName("Twykrespaint");
  setWindowTitle("Graficzna analiza zmian stanów licznikowych");
  title_->setObjectName("tytul");
  footer_->setObjectName("stopka");
  footer_->setTextFormat(Qt::PlainText);

  // The value scale, L7 at the top, beside the drawing.
  auto* scale = new QVBoxLayout;
  scale->setSpacing(0);
  // Runs from j = 6 down to 0, so L7 is at the top and scaleLabels_[j] holds label L(j+1). The
  // stretches go only between labels, spreading them over the surface's height.
  for (int j = 6; j >= 0; --j) {
    auto* label = new QLabel;
    label->setObjectName(QString("L%1").arg(j + 1));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(kScaleWidth);
    scaleLabels_[static_cast<std::size_t>(j)] = label;
    scale->addWidget(label);
    if (j > 0) scale->addStretch();
  }
  // The dates under the points, alternately raised and lowered so that
  // neighbours never overlap.
  auto* dates = new QWidget;
  // Wide enough for a label centred on a point at the surface's right edge: 76 pixels of offset,
  // plus the surface width, plus half a label (35). The height fits two 16-pixel rows with their
  // gaps.
  dates->setFixedSize(kSurfaceLeft + ChartGeometry::kWidth + kDateLabelWidth / 2,
                      2 * kLabelRowHeight + 4);
  for (int i = 0; i < kMaxChartPoints; ++i) {
    // The labels have no layout; setChart places each one with move().
    auto* label = new QLabel(dates);
    label->setObjectName(QString("d%1").arg(i + 1));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(kDateLabelWidth, kLabelRowHeight);
    dateLabels_[static_cast<std::size_t>(i)] = label;
  }
  auto* plot = new QGridLayout;
  plot->setHorizontalSpacing(kPlotSpacing);
  plot->setVerticalSpacing(2);
  plot->addLayout(scale, 0, 0);
  plot->addWidget(surface_, 0, 1);
  plot->addWidget(dates, 1, 0, 1, 2, Qt::AlignLeft);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(title_);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 8, 40, 0);
  body->addLayout(plot);
  body->addWidget(footer_);
  layout->addLayout(body);
  // The dialog takes exactly its contents' size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Twykrespaint::setChart(const ChartData& chart, const ChartCaptions& captions) {
  const ChartGeometry geometry = chartGeometry(chart, decimalSeparator_);
  for (std::size_t i = 0; i < dateLabels_.size(); ++i) {
    QLabel* label = dateLabels_[i];
    // Labels beyond the chart's points are cleared, so a shorter chart leaves no dates from an
    // earlier one.
    if (i >= chart.points.size()) {
      label->clear();
      continue;
    }
    label->setText(common::ui::toQt(chart.points[i].date));
    // Centred under the point; even points one row lower.
    label->move(kSurfaceLeft + geometry.x[i] - kDateLabelWidth / 2,
                i % 2 == 0 ? 0 : kLabelRowHeight + 2);
  }
  for (std::size_t j = 0; j < scaleLabels_.size(); ++j) {
    scaleLabels_[j]->setText(common::ui::toQt(geometry.scaleLabels[j]));
  }
  title_->setText(captions.chartType);
  // The footer uses plain-text format, so the captions appear literally and the newlines break its
  // three lines.
  footer_->setText(QString("Seria danych: %1\nWartość jednostki: %2\nNazwa licznika: %3")
                       .arg(captions.series, captions.unitPrice, captions.meterName));
  surface_->setChart(chart, geometry);
}

}  // namespace verozize::ui
