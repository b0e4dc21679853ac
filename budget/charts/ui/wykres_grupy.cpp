/*
 * Builds the window shared by the balance and forecast charts: a painted canvas, the group table
 * at the right, an axis row with the page button, and the title with the common chart buttons.
 * prepare computes the chart, balance or forecast according to forecast_, fills the table model
 * and shows the current page. turnPage flips page_ between 0 and 1 and repaints from the stored
 * chart_, so the computation is not repeated. Twykres2 and Twykres1 differ only in forecast_, the
 * object name and the window title.
 */
#include "budget/charts/ui/wykres_grupy.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "budget/charts/chart_drawing.h"
#include "budget/charts/ui/chart_canvas.h"
#include "budget/charts/ui/chart_window_parts.h"
#include "budget/charts/ui/group_chart_model.h"
#include "common/ui/grid_wheel.h"
#include "common/ui/qtext.h"
#include "common/ui/silver_header.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
// Pixel widths in the model's column order; buildTable sums them to fix the table's width.
constexpr std::array<int, kGroupChartColumns> kColumnWidths = {30, 96, 44, 84, 64};

void setHint(QWidget* widget, const char* hint) {
  widget->setToolTip(QString::fromUtf8(hint));
  widget->setStatusTip(QString::fromUtf8(hint));
}

}  // namespace

// buildTable reads model_, which is declared before table_ and so is initialised first; reordering
// these members would hand the table a null model.
GroupChartWindow::GroupChartWindow(bool forecast, char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      forecast_(forecast),
      decimalSeparator_(decimalSeparator),
      canvas_(new GroupChartCanvas(this)),
      model_(new GroupChartModel(this)),
      table_(buildTable()),
      title_(chartTitlePanel()) {
  // The value labels are painted; a transparent strip over them carries
  // their hint.
  auto* labelHint = new QWidget(canvas_);
  // The strip covers the left 56 pixels, from 8 pixels above kChartTop to 8 below the chart's
  // height, where the percent labels are painted.
  labelHint->setGeometry(0, kChartTop - 8, 56, kChartHeight + 16);
  setHint(labelHint, "Procentowa wartość bilansu");

  auto* root = new QGridLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  root->addWidget(canvas_, 0, 0);
  root->setRowStretch(0, 1);
  root->setColumnStretch(0, 1);
  auto* tableBox = new QVBoxLayout;
  tableBox->setContentsMargins(0, kMargin, kMargin, 0);
  tableBox->addWidget(table_);
  // The table spans rows 0 and 1, so it runs beside both the canvas and the axis row.
  root->addLayout(tableBox, 0, 1, 2, 1);
  root->addWidget(buildAxisRow(), 1, 0);
  auto* bottom = new QVBoxLayout;
  bottom->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  bottom->setSpacing(kMargin);
  bottom->addWidget(title_);
  bottom->addLayout(chartButtons(this, [this] { emit helpRequested(); }));
  // The title and buttons span both columns under everything else.
  root->addLayout(bottom, 2, 0, 1, 2);
}

QTableView* GroupChartWindow::buildTable() {
  auto* table = new QTableView(this);
  table->setObjectName(QStringLiteral("opisgrup"));
  table->setModel(model_);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->setHorizontalHeader(new common::ui::SilverHeader(table));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Frame on both sides plus every column plus the always-shown vertical scroll bar. The table is
  // then exactly as wide as its columns, and no horizontal scrolling is needed.
  int width = 2 * table->frameWidth();
  for (int column = 0; column < kGroupChartColumns; ++column) {
    table->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
    width += kColumnWidths[static_cast<std::size_t>(column)];
  }
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setFixedWidth(width + table->verticalScrollBar()->sizeHint().width());
  common::ui::handleGridWheel(table);
  return table;
}

QWidget* GroupChartWindow::buildAxisRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(57, 0, kMargin, 0);
  auto* legend = new QVBoxLayout;
  legend->addWidget(chartText(QStringLiteral("Oś pionowa: wartości w procentach")));
  legend->addWidget(chartText(QStringLiteral("Oś pozioma: kolejne grupy wydatków")));
  layout->addLayout(legend, 1);
  // The caption for page 0 is only the starting text; showPage sets the caption for whatever page
  // is current.
  next_ = new QPushButton(toQt(pageButtonCaption(0)), row);
  next_->setObjectName(QStringLiteral("next"));
  // Without auto-default, the button never becomes the dialog's default, so Enter does not turn
  // the page.
  next_->setAutoDefault(false);
  setHint(next_, "Wykres bilansu dla kolejnych grup");
  connect(next_, &QPushButton::clicked, this, &GroupChartWindow::turnPage);
  layout->addWidget(next_, 0, Qt::AlignTop);
  return row;
}

void GroupChartWindow::prepare(const PeriodData& period, const GroupNames& names,
                               const DateRange& span, bool grid) {
  chart_ = forecast_ ? computeForecastChart(period, names, span)
                     : computeBalanceChart(period, names, span);
  grid_ = grid;
  model_->setTable(groupChartTable(chart_, decimalSeparator_));
  title_->setText(toQt(chart_.title));
  // showPage uses page_ as it was left, so a new span opens on the last page viewed.
  showPage();
}

void GroupChartWindow::turnPage() {
  // Toggles between the two pages: 0 becomes 1 and 1 becomes 0.
  page_ = 1 - page_;
  showPage();
}

void GroupChartWindow::showPage() {
  next_->setText(toQt(pageButtonCaption(page_)));
  // The canvas gets a drawing of only the current page's groups and the axis text for that page.
  canvas_->show(drawGroupChart(chart_, page_, grid_, decimalSeparator_), groupAxisText(page_));
}

Twykres2::Twykres2(char decimalSeparator, QWidget* parent)
    : GroupChartWindow(false, decimalSeparator, parent) {
  setObjectName(QStringLiteral("Twykres2"));
  setWindowTitle(QStringLiteral("Graficzna prezentacja bilansu na podany okres"));
}

Twykres1::Twykres1(char decimalSeparator, QWidget* parent)
    : GroupChartWindow(true, decimalSeparator, parent) {
  setObjectName(QStringLiteral("Twykres1"));
  setWindowTitle(QStringLiteral("Graficzna prezentacja prognozy na podany okres"));
}

}  // namespace budget::ui
