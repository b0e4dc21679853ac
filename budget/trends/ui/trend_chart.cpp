/*
 * Draws one of two bar charts from a trend table. setTable rebuilds the series: for Groups, one
 * series per group row sorted by total, with the smaller groups merged into one series; otherwise,
 * an income series and an expenses series taken from the income and total rows. paintEvent sizes a
 * value axis from the tallest bar, then draws grid lines, a slot per period with stacked or
 * side-by-side bars, period labels, and a legend that shows each series' total over the span.
 */
#include "budget/trends/ui/trend_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "budget/charts/chart_scale.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using trends::TrendRowKind;

// Eight colours go to the largest groups, and the ninth colour marks the merged rest.
constexpr std::size_t kLargestGroupsShown = 8;
constexpr int kMaxScaleSteps = 6;
constexpr int kAxisWidth = 80;
constexpr int kLegendWidth = 190;
constexpr int kBottomMargin = 44;
constexpr int kTopMargin = 16;

// Distinct hues that stay apart in light and dark palettes.
const QColor kColours[] = {QColor(31, 119, 180),  QColor(255, 127, 14),  QColor(44, 160, 44),
                           QColor(214, 39, 40),   QColor(148, 103, 189), QColor(140, 86, 75),
                           QColor(227, 119, 194), QColor(188, 189, 34),  QColor(127, 127, 127)};

// A missing value draws as zero and adds nothing to the totals.
double valueOr0(const std::optional<double>& value) { return value.value_or(0.0); }

}  // namespace

TrendChart::TrendChart(Kind kind, char decimalSeparator, QWidget* parent)
    : QWidget(parent), kind_(kind), decimalSeparator_(decimalSeparator) {
  setMinimumSize(420, 260);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void TrendChart::setTable(const trends::TrendTable& table) {
  periodNames_.clear();
  // Column titles give one label per period; every series carries one value per column, in the
  // same order.
  for (const std::string& name : table.columnTitles) periodNames_ << common::ui::toQt(name);
  series_.clear();
  if (kind_ == Kind::Groups) {
    groupSeries(table);
  } else {
    incomeSeries(table);
  }
  update();
}

void TrendChart::groupSeries(const trends::TrendTable& table) {
  std::vector<const trends::TrendRow*> groups;
  for (const trends::TrendRow& row : table.rows) {
    if (row.kind == TrendRowKind::Group) groups.push_back(&row);
  }
  const auto totalOf = [](const trends::TrendRow* row) {
    double total = 0.0;
    for (const auto& value : row->values) total += valueOr0(value);
    return total;
  };
  // Largest total first; stable_sort keeps the table's order for groups with equal totals.
  std::stable_sort(groups.begin(), groups.end(),
                   [&](const auto* a, const auto* b) { return totalOf(a) > totalOf(b); });
  const std::size_t columns = table.periods.size();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Merging starts only when at least two groups remain past the eighth: with 12 groups, 8 are
    // drawn alone and "pozostałe" sums the other 4, while with exactly 9 groups the ninth keeps
    // its own name and the ninth colour.
    if (g == kLargestGroupsShown && groups.size() > kLargestGroupsShown + 1) {
      Series rest{QStringLiteral("pozostałe"), kColours[kLargestGroupsShown],
                  std::vector<double>(columns, 0.0)};
      for (std::size_t r = g; r < groups.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) rest.values[c] += valueOr0(groups[r]->values[c]);
        rest.total += totalOf(groups[r]);
      }
      series_.push_back(std::move(rest));
      break;
    }
    // The colour index wraps modulo the nine colours, though only groups 0 to 8 reach this line.
    Series one{common::ui::toQt(groups[g]->label), kColours[g % std::size(kColours)], {}};
    for (const auto& value : groups[g]->values) one.values.push_back(valueOr0(value));
    one.total = totalOf(groups[g]);
    series_.push_back(std::move(one));
  }
}

void TrendChart::incomeSeries(const trends::TrendTable& table) {
  // Only the first row of the given kind is used; when the table has no such row, that series is
  // left out.
  const auto add = [&](TrendRowKind kind, const char* name, QColor colour) {
    for (const trends::TrendRow& row : table.rows) {
      if (row.kind != kind) continue;
      Series one{QString::fromUtf8(name), colour, {}};
      for (const auto& value : row.values) one.values.push_back(valueOr0(value));
      for (const double value : one.values) one.total += value;
      series_.push_back(std::move(one));
      return;
    }
  };
  add(TrendRowKind::Income, "Przychody", kColours[0]);
  // The total row is drawn as the expenses series.
  add(TrendRowKind::Total, "Wydatki", kColours[3]);
}

// The tallest bar: stacked groups add up, income and expenses stand apart.
double TrendChart::largestBar() const {
  double largest = 0.0;
  for (int c = 0; c < periodNames_.size(); ++c) {
    double stack = 0.0;
    for (const Series& s : series_) {
      // Negative values are treated as zero, as they are when the bars are drawn.
      const double value = std::max(0.0, s.values[static_cast<std::size_t>(c)]);
      // Stacked groups add up within a period, while income and expenses stand side by side, so
      // only the larger one counts. Example: income 900 and expenses 1200 give 1200.
      stack = kind_ == Kind::Groups ? stack + value : std::max(stack, value);
    }
    largest = std::max(largest, stack);
  }
  return largest;
}

void TrendChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  // The plot leaves room for the axis labels on the left and the legend on the right, and never
  // shrinks below 40 pixels on either side.
  const QRect plot(kAxisWidth, kTopMargin, std::max(40, width() - kAxisWidth - kLegendWidth),
                   std::max(40, height() - kTopMargin - kBottomMargin));
  const double largest = largestBar();
  // Testing !(largest > 0.0) also catches a NaN maximum, along with an all-zero table.
  if (periodNames_.isEmpty() || !(largest > 0.0)) {
    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Brak danych"));
    return;
  }
  const ChartScale scale = niceScale(largest, kMaxScaleSteps);
  const auto yOf = [&](double value) {
    // Maps 0 to the plot's bottom and scale.top() to its top. Example: top 1000, height 400, value
    // 250 gives a point 100 pixels above the bottom.
    return plot.bottom() - value / scale.top() * plot.height();
  };
  // Grid lines and the value axis.
  const QColor gridColour = pal.color(QPalette::Mid);
  for (int i = 0; i <= scale.steps; ++i) {
    const double y = yOf(scale.step * i);
    painter.setPen(QPen(gridColour, 1, i == 0 ? Qt::SolidLine : Qt::DotLine));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(QRectF(0, y - 10, kAxisWidth - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                     common::ui::toQt(scaleLabel(scale.step * i, scale, decimalSeparator_)));
  }
  // Bars: a slot per period, stacked groups or two bars side by side.
  const double slot = static_cast<double>(plot.width()) / periodNames_.size();
  // A bar takes 70% of its slot and is at least 2 pixels wide. Example: a 600-pixel plot with 12
  // periods gives 50-pixel slots, 35-pixel bars and a 7.5-pixel gap on each side.
  const double barWidth = std::max(2.0, slot * 0.7);
  const std::size_t sideBySide =
      kind_ == Kind::Groups ? 1 : std::max<std::size_t>(1, series_.size());
  for (int c = 0; c < periodNames_.size(); ++c) {
    const double left = plot.left() + slot * c + (slot - barWidth) / 2;
    double base = 0.0;
    for (std::size_t s = 0; s < series_.size(); ++s) {
      const double value = std::max(0.0, series_[s].values[static_cast<std::size_t>(c)]);
      const double width = barWidth / sideBySide;
      const double x = left + (sideBySide > 1 ? width * s : 0.0);
      const double bottom = kind_ == Kind::Groups ? base : 0.0;
      // A small value stays visible as a hairline of one pixel.
      const double top = std::min(yOf(bottom + value), value > 0 ? yOf(bottom) - 1.0 : yOf(bottom));
      painter.fillRect(QRectF(x, top, width, yOf(bottom) - top), series_[s].colour);
      if (kind_ == Kind::Groups) base += value;
    }
    painter.setPen(pal.color(QPalette::Text));
    // Each period's label sits under its own slot and is shortened with an ellipsis to the slot's
    // width.
    const QRectF label(plot.left() + slot * c, plot.bottom() + 4, slot, kBottomMargin - 8);
    painter.drawText(
        label, Qt::AlignHCenter | Qt::AlignTop,
        fontMetrics().elidedText(periodNames_[c], Qt::ElideRight, static_cast<int>(slot) - 2));
  }
  // The legend: colour, name and the sum over the span.
  int y = plot.top();
  // The legend starts at the plot's top right, 20 pixels per series.
  const int x = plot.right() + 14;
  for (const Series& s : series_) {
    painter.fillRect(QRect(x, y + 3, 12, 12), s.colour);
    painter.setPen(pal.color(QPalette::Text));
    const QString text =
        s.name + ": " + common::ui::toQt(common::formatAmount(s.total, decimalSeparator_));
    painter.drawText(QRect(x + 18, y, kLegendWidth - 34, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text, Qt::ElideMiddle, kLegendWidth - 34));
    y += 20;
  }
}

}  // namespace budget::ui
