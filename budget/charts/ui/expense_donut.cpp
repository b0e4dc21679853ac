/*
 * Draws the ring of expense shares and its legend, sizes the widget to fit them, and turns a click
 * or a key into balanceRequested. setSlices and setArrangement store their input and call
 * updateGeometry and update, so the layout asks sizeHint again and paintEvent redraws. Both
 * sizeHint and paintEvent take every measure from ringSize, lineHeight and legendColumns, so the
 * space asked for and the space painted agree. Slice i takes colour GroupChartCanvas::barColour(i
 * + 1) in both the ring and the legend.
 */
#include "budget/charts/ui/expense_donut.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "budget/charts/chart_scale.h"
#include "budget/charts/ui/chart_canvas.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

// Pixel gaps: kMargin around the ring and legend and between a square and its name, kSquare the
// side of a legend square, kColumnGap between the name, sum and share columns.
constexpr int kMargin = 6;
constexpr int kSquare = 10;
constexpr int kColumnGap = 18;

// One decimal is enough for a share.
QString percentText(double percent, char decimalSeparator) {
  // Formats with a dot, then swaps the dot for the given separator, so 12.34 with ',' gives "12,3
  // %".
  return QString::number(percent, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(decimalSeparator)) +
         QStringLiteral(" %");
}

}  // namespace

ExpenseDonut::ExpenseDonut(char decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator_(decimalSeparator) {
  setObjectName(QStringLiteral("wydatkiGrup"));
  // Strong focus lets the widget take the Enter and Space keys handled in keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  const QString hint = QStringLiteral("Wydatki okresu według grup. Kliknij, aby otworzyć Bilans");
  setToolTip(hint);
  setStatusTip(hint);
}

void ExpenseDonut::setSlices(std::vector<ExpenseSlice> slices) {
  slices_ = std::move(slices);
  // updateGeometry makes the layout read sizeHint again, which grows with the number of slices.
  updateGeometry();
  update();
}

int ExpenseDonut::lineHeight() const { return fontMetrics().height() + 2; }

int ExpenseDonut::ringSize() const {
  // The ring is at least 120 pixels and otherwise as tall as the legend's lines, so a legend
  // beside it never runs past it; with no slices it counts one line. Example: line height 18 and 8
  // slices give max(120, 144) = 144.
  return std::max(120, lineHeight() * static_cast<int>(std::max<std::size_t>(slices_.size(), 1)));
}

void ExpenseDonut::setArrangement(Arrangement arrangement) {
  // An unchanged arrangement returns early and spares a relayout.
  if (arrangement == arrangement_) return;
  arrangement_ = arrangement;
  updateGeometry();
  update();
}

QString ExpenseDonut::sumText(const ExpenseSlice& slice) const {
  return common::ui::toQt(legendAmount(slice.sum, decimalSeparator_));
}

QString ExpenseDonut::shareText(const ExpenseSlice& slice) const {
  return percentText(slice.percent, decimalSeparator_);
}

// The columns are as wide as their widest text, so that the chart takes no
// more room than its groups need.
ExpenseDonut::LegendColumns ExpenseDonut::legendColumns() const {
  // Measured with the current font, so a font change alters the columns at the next call.
  const QFontMetrics metrics = fontMetrics();
  LegendColumns columns;
  for (const ExpenseSlice& slice : slices_) {
    columns.name = std::max(columns.name, metrics.horizontalAdvance(common::ui::toQt(slice.name)));
    columns.sum = std::max(columns.sum, metrics.horizontalAdvance(sumText(slice)));
    columns.share = std::max(columns.share, metrics.horizontalAdvance(shareText(slice)));
  }
  return columns;
}

// A square of the slice's colour, its name, sum and share, a line each.
QSize ExpenseDonut::legendSize(const LegendColumns& columns) const {
  // An empty chart still reserves one line of height.
  const int lines = static_cast<int>(std::max<std::size_t>(slices_.size(), 1));
  return {kSquare + kMargin + columns.name + kColumnGap + columns.sum + kColumnGap + columns.share,
          lineHeight() * lines};
}

QSize ExpenseDonut::sizeFor(Arrangement arrangement) const {
  const int ring = ringSize();
  const QSize legend = legendSize(legendColumns());
  if (arrangement == Arrangement::LegendUnder) {
    // Under: the wider of ring and legend plus side margins, and margins above, between and below.
    // Example: ring 144 and legend 200 x 144 give 212 x 306.
    return {std::max(ring, legend.width()) + 2 * kMargin, ring + legend.height() + 3 * kMargin};
  }
  // Beside: margin, ring, two margins, legend, margin, as paintEvent places them. With the same
  // numbers: 144 + 200 + 24 = 368 wide, 156 tall.
  return {ring + legend.width() + 4 * kMargin, std::max(ring, legend.height()) + 2 * kMargin};
}

QSize ExpenseDonut::sizeHint() const { return sizeFor(arrangement_); }

void ExpenseDonut::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  // The focus frame is drawn even when there are no slices.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
  if (slices_.empty()) return;
  painter.setRenderHint(QPainter::Antialiasing, true);
  const int ring = ringSize();
  const bool under = arrangement_ == Arrangement::LegendUnder;
  // Under: the ring is centred across the width. Beside: it sits at the left margin.
  const QRectF circle(under ? (width() - ring) / 2 : kMargin, kMargin, ring, ring);
  // The pen is 22% of the ring wide. The arc's rectangle is shrunk by half the pen, so the
  // stroke's outer edge stays inside circle.
  const double thickness = ring * 0.22;
  // Qt measures angles in sixteenths of a degree, and a negative span turns clockwise.
  int start = 90 * 16;  // from twelve o'clock, clockwise
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    // A slice's span is its percent of 5760 sixteenths, rounded. For example, 25% gives -1440, and
    // the next slice starts where this one ends.
    const int span = -static_cast<int>(std::lround(slices_[i].percent / 100.0 * 360 * 16));
    // Flat caps end each arc exactly at its angle, so neighbouring slices do not overlap with
    // rounded ends.
    painter.setPen(QPen(GroupChartCanvas::barColour(static_cast<int>(i) + 1), thickness,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2),
                    start, span);
    start += span;
  }
  const LegendColumns columns = legendColumns();
  const QSize legend = legendSize(columns);
  // Under: the legend is centred below the ring. Beside: it starts three margins past the left
  // edge of the ring's space and is centred vertically on the ring.
  const int left = under ? (width() - legend.width()) / 2 : kMargin * 3 + ring;
  const int top = under ? 2 * kMargin + ring : kMargin + (ring - legend.height()) / 2;
  const int line = lineHeight();
  // These column offsets repeat the widths that legendSize adds up, so the text fits the space
  // that was reserved.
  const int nameLeft = left + kSquare + kMargin;
  const int sumLeft = nameLeft + columns.name + kColumnGap;
  const int shareLeft = sumLeft + columns.sum + kColumnGap;
  painter.setPen(palette().color(QPalette::WindowText));
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    const int y = top + line * static_cast<int>(i);
    // The square is centred vertically within its line.
    painter.fillRect(QRect(left, y + (line - kSquare) / 2, kSquare, kSquare),
                     GroupChartCanvas::barColour(static_cast<int>(i) + 1));
    painter.drawText(QRect(nameLeft, y, columns.name, line), Qt::AlignLeft | Qt::AlignVCenter,
                     common::ui::toQt(slices_[i].name));
    // Sums and shares are right-aligned so their digits line up from row to row.
    painter.drawText(QRect(sumLeft, y, columns.sum, line), Qt::AlignRight | Qt::AlignVCenter,
                     sumText(slices_[i]));
    painter.drawText(QRect(shareLeft, y, columns.share, line), Qt::AlignRight | Qt::AlignVCenter,
                     shareText(slices_[i]));
  }
}

void ExpenseDonut::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the widget counts, so pressing and then dragging off the
  // widget asks for nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit balanceRequested();
  }
}

void ExpenseDonut::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    emit balanceRequested();
    return;
  }
  // Other keys go to QWidget, so focus movement keeps working.
  QWidget::keyPressEvent(event);
}

}  // namespace budget::ui
