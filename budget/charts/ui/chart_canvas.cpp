/*
 * Paints the month, year and group charts in a fixed drawing space of kCanvasWidth ×
 * kCanvasHeight, which ChartCanvas scales up to the widget. paintEvent sets the painter's
 * translation and zoom once, then hands over to the subclass's paint. That paint draws in
 * drawing-space coordinates through the shared helpers for lines, value labels and axis numbers.
 * TimeChartCanvas and GroupChartCanvas keep what show last received and repaint from it on each
 * update.
 */
#include "budget/charts/ui/chart_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// Right edge of the value labels, which start at x 0.
constexpr int kLabelRight = 50;
// Top of the row of axis numbers, in drawing space.
constexpr int kAxisNumbersTop = 337;
constexpr int kFontPixels = 11;  // never smaller on the screen: the chart only grows
constexpr double kSeriesWidth = 2.0;

// Light, clearly different fills, on which dark text reads.
const std::array<QColor, 10> kBarColours = {
    QColor(0x5b, 0x9b, 0xd5), QColor(0xf4, 0xa2, 0x4c), QColor(0x7c, 0xc4, 0x6a),
    QColor(0xe5, 0x73, 0x73), QColor(0xb3, 0x8c, 0xd9), QColor(0xd9, 0xb8, 0x4a),
    QColor(0x4d, 0xc0, 0xc0), QColor(0xe0, 0x8c, 0xc0), QColor(0xa6, 0xa6, 0xa6),
    QColor(0x9c, 0xc2, 0x3c)};

// Converts a box's edges to a rectangle from its top-left to its bottom-right corner.
QRectF boxRect(const ChartBox& box) {
  return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
}

}  // namespace

QColor toQColor(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kCanvasWidth, kCanvasHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  // The pixel size applies in drawing space, so text grows with the zoom like everything else.
  QFont small = font();
  small.setPixelSize(kFontPixels);
  setFont(small);
}

double ChartCanvas::zoom() const {
  // The smaller of the two ratios keeps the aspect, and it never drops below 1, so a small widget
  // clips rather than shrinks. Example: a 1240 × 500 widget gives min(2.0, 1.40) = 1.40.
  return std::max(1.0, std::min(width() / double(kCanvasWidth), height() / double(kCanvasHeight)));
}

QPointF ChartCanvas::toSurface(const QPointF& point) const {
  const double z = zoom();
  // Centres the scaled width horizontally while the drawing stays at the top. Example: with zoom
  // 1.40 and width 1240, left = (1240 − 868) / 2 = 186.
  const double left = (width() - kCanvasWidth * z) / 2;
  return QPointF(left + point.x() * z, point.y() * z);
}

void ChartCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Translating before scaling keeps the offset in widget pixels, so everything painted afterwards
  // is in drawing-space coordinates.
  const QPointF origin = toSurface(QPointF(0, 0));
  painter.translate(origin);
  painter.scale(zoom(), zoom());
  painter.setPen(palette().color(QPalette::Text));
  paint(painter);
}

void ChartCanvas::paintLines(QPainter& painter, const std::vector<ChartLine>& lines,
                             const QColor& colour) const {
  painter.setPen(QPen(colour, 1));
  for (const ChartLine& line : lines) {
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
  }
}

void ChartCanvas::paintMarks(QPainter& painter, const std::vector<ScaleMark>& marks) const {
  painter.setPen(palette().color(QPalette::Text));
  const int height = painter.fontMetrics().height();
  for (const ScaleMark& mark : marks) {
    // A box of one font height, centred on mark.y and ending at kLabelRight.
    const QRect box(0, mark.y - height / 2, kLabelRight, height);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, common::ui::toQt(mark.text));
  }
}

void ChartCanvas::paintAxisNumbers(QPainter& painter, const std::string& axisText,
                                   double firstCentre, double step) const {
  painter.setPen(palette().color(QPalette::Text));
  // The numbers are split on blanks, so the number of blanks between them does not matter; their
  // places come from firstCentre and step alone.
  const QStringList numbers =
      common::ui::toQt(axisText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const int height = painter.fontMetrics().height();
  for (int i = 0; i < numbers.size(); ++i) {
    // Number i is centred at firstCentre + step · i in a box 24 wide. Example: with step 18, the
    // eighth number sits 126 past the first.
    const int centre = static_cast<int>(firstCentre + step * i);
    painter.drawText(QRect(centre - 12, kAxisNumbersTop, 24, height), Qt::AlignCenter, numbers[i]);
  }
}

void TimeChartCanvas::show(const TimeChart& chart, const TimeChartDrawing& drawing,
                           const std::array<QColor, kChartSeriesCount>& colours) {
  // Stored in members; update() only schedules a repaint, which reads these members.
  chart_ = chart;
  drawing_ = drawing;
  colours_ = colours;
  update();
}

// The grid under everything, then each series' line and its squares over it.
void TimeChartCanvas::paint(QPainter& painter) const {
  // With no drawing, "Brak danych" is centred over the whole drawing space at twice the font size.
  if (drawing_.empty()) {
    QFont large = painter.font();
    large.setPixelSize(2 * kFontPixels);
    painter.setFont(large);
    painter.drawText(QRect(0, 0, kCanvasWidth, kCanvasHeight), Qt::AlignCenter,
                     QStringLiteral("Brak danych"));
    return;
  }
  paintLines(painter, drawing_.gridLines, palette().color(QPalette::Mid));
  paintLines(painter, drawing_.ticks, palette().color(QPalette::Text));
  // The zero line ends 4 past the last position's x; the value axis stands at x 56, from kChartTop
  // down to the zero line.
  const int right = positionX(chart_, chart_.positions) + 4;
  painter.drawLine(QPointF(56, kChartZeroLine), QPointF(right, kChartZeroLine));
  painter.drawLine(QPointF(56, kChartTop), QPointF(56, kChartZeroLine));
  for (const SeriesTrace& trace : drawing_.traces) {
    // trace.series picks the colour, so colours_ must hold one colour per series.
    const QColor colour = colours_[static_cast<std::size_t>(trace.series)];
    painter.setPen(QPen(colour, kSeriesWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF line;
    for (const ChartPoint& point : trace.line) line << QPointF(point.x, point.y);
    painter.drawPolyline(line);
    // Squares get a thinner pen and the base fill, so they cover the line where it passes through
    // them.
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(palette().color(QPalette::Base));
    for (const ChartBox& square : trace.squares) painter.drawRect(boxRect(square));
  }
  // Clears the brush so that the labels drawn next are not filled.
  painter.setBrush(Qt::NoBrush);
  paintMarks(painter, drawing_.marks);
  // The axis numbers start under position 1 and are spaced by the chart's own step.
  paintAxisNumbers(painter, chart_.axisText, positionX(chart_, 1), chart_.step);
}

void GroupChartCanvas::show(const GroupChartDrawing& drawing, const std::string& axisText) {
  drawing_ = drawing;
  axisText_ = axisText;
  update();
}

QColor GroupChartCanvas::barColour(int place) {
  // place must be at least 1. Example: place 13 gives (13 − 1) % 10 = 2, the same colour as place
  // 3.
  return kBarColours[static_cast<std::size_t>((place - 1) % int(kBarColours.size()))];
}

void GroupChartCanvas::paint(QPainter& painter) const {
  paintLines(painter, drawing_.gridLines, palette().color(QPalette::Mid));
  painter.setPen(palette().color(QPalette::Text));
  // The zero line runs from 4 left of the first bar to 19 past the left edge of bar
  // kGroupsPerPage.
  painter.drawLine(QPointF(barX(1) - 4, kChartZeroLine),
                   QPointF(barX(kGroupsPerPage) + 19, kChartZeroLine));
  for (const GroupBar& bar : drawing_.bars) {
    const QColor fill = barColour(bar.place);
    // The outline is the fill darkened, so adjoining bars keep a visible edge.
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(fill);
    painter.drawRect(boxRect(bar.box));
  }
  painter.setBrush(Qt::NoBrush);
  // Labels are drawn after all bars, so no later bar covers an earlier label.
  for (const GroupBar& bar : drawing_.bars) paintBarLabel(painter, bar);
  std::vector<ScaleMark> marks;
  // Eleven labels from 0 % to 100 %, 30 apart, so 100 % sits 300 above the zero line.
  for (int tenth = 0; tenth <= 10; ++tenth) {
    marks.push_back({kChartZeroLine - 30 * tenth, std::to_string(10 * tenth) + " %"});
  }
  paintMarks(painter, marks);
  // Centres each number 7.5 past a bar's left edge, the same offset paintBarLabel centres its text
  // on.
  paintAxisNumbers(painter, axisText_, barX(1) + 7.5, 18);
}

// The group's name and sum run up along the bar: above it in the text
// colour where there is room, else inside it from its foot, dark on its fill.
void GroupChartCanvas::paintBarLabel(QPainter& painter, const GroupBar& bar) const {
  const QString text = common::ui::toQt(bar.label);
  const int length = painter.fontMetrics().horizontalAdvance(text);
  // The text fits above the bar when the gap between the bar's top and kChartTop is at least its
  // length plus 4.
  const bool above = bar.box.top - kChartTop >= length + 4;
  const double base = above ? bar.box.top - 3 : kChartZeroLine - 3;
  painter.save();
  // After rotating by −90 the text runs upwards from base; half the ascent shifts it so that it
  // sits centred on the bar.
  painter.translate(bar.box.left + 7.5 + painter.fontMetrics().ascent() / 2.0 - 1, base);
  painter.rotate(-90);
  // Inside the bar, black is used whatever the palette, as it reads on the light fills.
  painter.setPen(above ? palette().color(QPalette::Text) : QColor(Qt::black));
  painter.drawText(QPointF(0, 0), text);
  // Undoes the translation and rotation before the next label.
  painter.restore();
}

}  // namespace budget::ui
