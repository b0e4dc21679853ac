/*
 * Builds the month or year chart window: the canvas, a legend column with a colour square and a
 * sum for each series, the axis caption, and the title with the shared chart buttons. The
 * constructor lays these out once. Each prepare computes a TimeChart from the period and request,
 * recolours the legend squares, sets or clears the sums, and hands the drawing and colours to the
 * canvas, so the window can be prepared again between showings.
 */
#include "budget/charts/ui/wykrespaint.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "budget/charts/chart_drawing.h"
#include "budget/charts/ui/chart_canvas.h"
#include "budget/charts/ui/chart_window_parts.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

constexpr int kMargin = 8;

// An empty, fixed 12 x 12 label that paintSquare later fills with a series colour.
QLabel* legendSquare(const char* objectName) {
  auto* square = new QLabel;
  square->setObjectName(QString::fromLatin1(objectName));
  square->setFixedSize(12, 12);
  return square;
}

void paintSquare(QLabel* square, const QColor& colour) {
  // The border in the palette's text colour keeps a square visible even when its fill matches the
  // background.
  square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid palette(text);")
                            .arg(colour.name()));
}

}  // namespace

Twykrespaint::Twykrespaint(char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      decimalSeparator_(decimalSeparator),
      canvas_(new TimeChartCanvas(this)),
      title_(chartTitlePanel()),
      caption_(chartText(QString(), "ospozioma")) {
  setObjectName(QStringLiteral("Twykrespaint"));
  setWindowTitle(QStringLiteral("Graficzna prezentacja danych"));
  // Indents the axis caption by the same 57 pixels as the group charts' axis row.
  caption_->setContentsMargins(57, 0, 0, 0);
  auto* root = new QGridLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  root->addWidget(canvas_, 0, 0);
  root->setRowStretch(0, 1);
  root->setColumnStretch(0, 1);
  // The legend sits right of the canvas in a column without stretch, so only the canvas grows when
  // the window is resized.
  root->addWidget(buildLegend(), 0, 1);
  root->addWidget(caption_, 1, 0);
  auto* bottom = new QVBoxLayout;
  bottom->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  bottom->setSpacing(kMargin);
  bottom->addWidget(title_);
  bottom->addLayout(chartButtons(this, [this] { emit helpRequested(); }));
  root->addLayout(bottom, 2, 0, 1, 2);
}

QWidget* Twykrespaint::buildLegend() {
  auto* legend = new QWidget;
  auto* column = new QVBoxLayout(legend);
  column->setContentsMargins(kMargin, 24, kMargin * 2, 0);
  column->addWidget(chartText(QStringLiteral("Legenda:")));
  // These three arrays are indexed by series and must have at least as many entries as
  // legendSquares_.
  const char* const texts[] = {"Wydatki", "Przychody", "Wydatki planowane"};
  const char* const names[] = {"legenda1", "legenda2", "legenda3"};
  const char* const sumNames[] = {"suma1", "suma2", "suma3"};
  for (std::size_t s = 0; s < legendSquares_.size(); ++s) {
    legendSquares_[s] = legendSquare(names[s]);
    legendSums_[s] = chartText(QString(), sumNames[s]);
    legendSums_[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(legendSquares_[s]);
    row->addWidget(chartText(QString::fromUtf8(texts[s])), 1);
    row->addWidget(legendSums_[s]);
    column->addLayout(row);
  }
  column->addSpacing(16);
  column->addWidget(chartText(QStringLiteral("Oś pionowa: wartości w PLN")));
  column->addStretch(1);
  return legend;
}

void Twykrespaint::prepare(const PeriodData& period, const TimeChartRequest& request) {
  // request.yearly chooses the year chart over the month chart for the same span and ticked
  // series.
  const TimeChart chart = request.yearly ? computeYearChart(period, request.span, request.ticked)
                                         : computeMonthChart(period, request.span, request.ticked);
  std::array<QColor, kChartSeriesCount> colours;
  for (std::size_t s = 0; s < colours.size(); ++s) {
    // The user's colour, made lighter or darker where it would not stand
    // out from the chart's background (blue on a dark palette).
    colours[s] = common::ui::readableColourOn(toQColor(request.colours[s]),
                                              canvas_->palette().color(QPalette::Base));
    // The adjusted colour is used for both the legend square and the canvas, so they match.
    paintSquare(legendSquares_[s], colours[s]);
    // Only the series drawn carry a sum; the others are not on the chart.
    const double sum = chart.total(static_cast<ChartSeries>(s));
    legendSums_[s]->setText(request.ticked[s] ? toQt(legendAmount(sum, decimalSeparator_))
                                              : QString());
  }
  // The canvas receives the chart, its drawing for the ticked series and grid, and the colours to
  // paint the series in.
  canvas_->show(chart, drawTimeChart(chart, request.ticked, request.grid, decimalSeparator_),
                colours);
  title_->setText(toQt(chart.title));
  caption_->setText(toQt(chart.caption));
}

}  // namespace budget::ui
