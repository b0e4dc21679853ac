/*
 * Runs the charts tab. The user picks the series and their colours, one of four chart kinds with
 * its month, year or date span, and the grid option; Draw opens the matching chart window. Every
 * choice goes into options_ first, and showOptions then writes the whole state back to the
 * controls, so the controls mirror options_. enter fills the date fields from options_ when it
 * initialises, and draw reads them back before building the span. The three chart windows are
 * created on first use and parented to the tab.
 */
#include "budget/charts/ui/charts_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "budget/charts/ui/chart_canvas.h"
#include "budget/charts/ui/wykres_grupy.h"
#include "budget/charts/ui/wykrespaint.h"
#include "common/ui/date_field.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// Object names, caption, tip and colour-list names for one series row.
struct SeriesSpec {
  const char* box;
  const char* caption;
  const char* hint;
  const char* colourList;
  const char* swatch;
  const char* swatchHint;
};

// Row s of this table is series s, the same index that colourChosen and seriesColour receive.
const std::array<SeriesSpec, kChartSeriesCount> kSeries = {{
    {"drozchod", "Wydatki  (z bazy Rozchód)", "Czy uwzględnić na wykresie informacje o wydatkach?",
     "kolor1", "c1", "Kolor danych - wydatki"},
    {"dprzychod", "Przychody", "Czy uwzględnić na wykresie informacje o przychodach?", "kolor2",
     "c2", "Kolor danych - przychody"},
    {"dplanowanie", "Wydatki planowane  (z bazy Planowanie)",
     "Czy uwzględnić na wykresie informacje o planowanych wydatkach?", "kolor3", "c3",
     "Kolor danych - wydatki planowane"},
}};

struct RadioSpec {
  const char* name;
  const char* caption;
  const char* hint;
};

constexpr const char* kSpanHint = "Sporządza wykres na wskazany przedział czasowy";
// Entry k is the radio for ChartKind k, as buildChartChoice casts k to ChartKind.
const std::array<RadioSpec, 4> kRadios = {{
    {"miesiac", "Wykres miesięczny na miesiąc", "Sporządza wykres na wskazany miesiąc"},
    {"rok", "Wykres roczny na rok", "Sporządza wykres na wskazany rok"},
    {"bilansw", "Wykres bilansu na okres od ", kSpanHint},
    {"prognozaw", "Wykres prognozy na okres od ", kSpanHint},
}};

// The same text serves as tooltip and status-bar tip; hints are decoded as UTF-8.
void setHint(QWidget* widget, const char* hint) {
  widget->setToolTip(QString::fromUtf8(hint));
  widget->setStatusTip(QString::fromUtf8(hint));
}

// Items are added in array order, so a list index equals the array index.
template <std::size_t N>
QComboBox* listOf(const char* name, const std::array<std::string, N>& items) {
  auto* list = new QComboBox;
  list->setObjectName(QString::fromLatin1(name));
  for (const std::string& item : items) list->addItem(toQt(item));
  return list;
}

// The controls beside a radio button, packed to the left.
QHBoxLayout* controlRow(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* control : controls) row->addWidget(control);
  row->addStretch(1);
  return row;
}

void setCurrent(QComboBox* list, int index) {
  // Blocks signals, so writing options_ into the list raises no change signals.
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(index);
}

}  // namespace

// Builds the tab from top to bottom, then calls showOptions once so the controls show the starting
// options_.
ChartsTab::ChartsTab(Session& session, const common::Formats& formats, QWidget* parent)
    : QWidget(parent), session_(session), formats_(formats) {
  setObjectName(QStringLiteral("wykresy"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(12, 12, 12, 12);
  root->setSpacing(10);
  root->addWidget(buildSeriesBox());
  root->addWidget(buildChartChoice());
  grid_ = new QCheckBox(QStringLiteral("Linie siatki"));
  grid_->setObjectName(QStringLiteral("siatka"));
  // Grid lines start ticked.
  grid_->setChecked(true);
  setHint(grid_, "Czy nanieść na wykres linie siatki?");
  root->addWidget(grid_);
  // The month and year choices as hidden fields, as the lists leave them.
  mc_ = new QLineEdit(this);
  mc_->setObjectName(QStringLiteral("mc"));
  mc_->hide();
  rk_ = new QLineEdit(this);
  rk_->setObjectName(QStringLiteral("rk"));
  rk_->hide();
  root->addStretch(1);
  root->addWidget(buildButtons());
  // Must come last, as it writes into every control built above.
  showOptions();
}

QWidget* ChartsTab::buildSeriesBox() {
  auto* box = new QGroupBox(QStringLiteral(" Dane umieszczane na wykresie oraz ich kolor: "));
  auto* grid = new QGridLayout(box);
  // Column 3 takes the spare width, keeping the box, list and swatch packed to the left.
  grid->setColumnStretch(3, 1);
  for (int s = 0; s < kChartSeriesCount; ++s) addSeriesRow(grid, s);
  return box;
}

void ChartsTab::addSeriesRow(QGridLayout* grid, int series) {
  const auto index = static_cast<std::size_t>(series);
  const SeriesSpec& spec = kSeries[index];
  auto* box = new QCheckBox(QString::fromUtf8(spec.caption));
  box->setObjectName(QString::fromLatin1(spec.box));
  // Every series starts ticked.
  box->setChecked(true);
  setHint(box, spec.hint);
  QComboBox* list = listOf(spec.colourList, colourListItems());
  setHint(list, "Ustala kolor danych na wykresie");
  auto* swatch = new QFrame;
  swatch->setObjectName(QString::fromLatin1(spec.swatch));
  swatch->setFixedSize(32, 18);
  swatch->setFrameShape(QFrame::Box);
  setHint(swatch, spec.swatchHint);
  seriesBoxes_[index] = box;
  colourLists_[index] = list;
  swatches_[index] = swatch;
  // currentIndexChanged also fires for changes made from code, so any index set on the list
  // updates the colour and the swatch.
  connect(list, &QComboBox::currentIndexChanged, this,
          [this, series](int item) { colourChosen(series, item); });
  // The list's first item was set before the connection existed, so this call gives colours_ and
  // the swatch their first colour.
  colourChosen(series, 0);  // "(Domyślny)"
  grid->addWidget(box, series, 0);
  grid->addWidget(list, series, 1);
  grid->addWidget(swatch, series, 2);
}

QWidget* ChartsTab::buildChartChoice() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(1, 1);
  // radios_ and kRadios must be the same size and in ChartKind order.
  for (std::size_t k = 0; k < radios_.size(); ++k) {
    auto* button = new QRadioButton(QString::fromUtf8(kRadios[k].caption), panel);
    button->setObjectName(QString::fromLatin1(kRadios[k].name));
    setHint(button, kRadios[k].hint);
    const auto kind = static_cast<ChartKind>(k);
    connect(button, &QRadioButton::clicked, this, [this, kind] { choose(kind); });
    radios_[k] = button;
    grid->addWidget(button, static_cast<int>(k), 0);
  }
  // The separator is captured by value in the lambdas below, so it is fixed when the panel is
  // built.
  const char separator = formats_.dateSeparator();
  monthList_ = listOf("miesiacCombo", monthListItems());
  monthYearList_ = listOf("rokCombo", yearListItems());
  yearList_ = listOf("rok2Combo", yearListItems());
  // activated fires only on a user's choice, not when setCurrent changes the index, so these
  // handlers do not loop back through showOptions.
  connect(monthList_, &QComboBox::activated, this, [this, separator](int index) {
    options_.selectMonth(index, separator);
    showOptions();
  });
  connect(monthYearList_, &QComboBox::activated, this, [this, separator](int index) {
    options_.selectMonthYear(index, separator);
    showOptions();
  });
  connect(yearList_, &QComboBox::activated, this, [this](int index) {
    options_.selectYear(index);
    showOptions();
  });
  // Indices 0 and 1 hold the balance span and 2 and 3 the forecast span; enter and draw rely on
  // this order.
  dateFields_ = {addDateField("wod", "Data początku wykresu", ChartKind::Balance),
                 addDateField("wdo", "Data końca wykresu", ChartKind::Balance),
                 addDateField("wod2", "Data początku wykresu", ChartKind::Forecast),
                 addDateField("wdo2", "Data końca wykresu", ChartKind::Forecast)};
  // Row 0 holds the month and its year, row 1 the year, and rows 2 and 3 the two spans, each
  // beside the radio of the same row.
  grid->addLayout(controlRow({monthList_, monthYearList_}), 0, 1);
  grid->addLayout(controlRow({yearList_}), 1, 1);
  grid->addLayout(controlRow({dateFields_[0], new QLabel(QStringLiteral("do")), dateFields_[1]}), 2,
                  1);
  grid->addLayout(controlRow({dateFields_[2], new QLabel(QStringLiteral("do")), dateFields_[3]}), 3,
                  1);
  return panel;
}

// Clicking a date field, typing in it or picking a day in its calendar
// selects the chart the field belongs to.
common::ui::DateField* ChartsTab::addDateField(const char* name, const char* hint, ChartKind kind) {
  auto* field = new common::ui::DateField(formats_, QString::fromLatin1(name));
  setHint(field->edit(), hint);
  // The filter sees mouse presses on the edit; the chartKind property tells eventFilter which
  // chart the field selects.
  field->edit()->installEventFilter(this);
  field->edit()->setProperty("chartKind", static_cast<int>(kind));
  connect(field, &common::ui::DateField::datePicked, this, [this, kind] { choose(kind); });
  connect(field->edit(), &QLineEdit::textEdited, this, [this, kind] { choose(kind); });
  return field;
}

// Any watched object with a chartKind property selects that chart on a mouse press. The event is
// still passed on, so the edit gets its click.
bool ChartsTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QVariant kind = watched->property("chartKind");
    if (kind.isValid()) choose(static_cast<ChartKind>(kind.toInt()));
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* ChartsTab::buildButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* draw = new QPushButton(QStringLiteral("  &Rysuj"));
  draw->setObjectName(QStringLiteral("rysuj"));
  setHint(draw, "Sporządź wykres");
  connect(draw, &QPushButton::clicked, this, &ChartsTab::draw);
  auto* help = new QPushButton(QStringLiteral("   Pomoc"));
  help->setObjectName(QStringLiteral("pomoc"));
  setHint(help, "Pomoc");
  connect(help, &QPushButton::clicked, this, &ChartsTab::helpRequested);
  layout->addWidget(draw);
  layout->addWidget(help);
  layout->addStretch(1);
  return row;
}

// kind must be a valid ChartKind, as it indexes radios_ directly.
QRadioButton* ChartsTab::radio(ChartKind kind) const {
  return radios_[static_cast<std::size_t>(kind)];
}

// Each chart choice goes through options_ first, then the controls are refreshed from it.
void ChartsTab::choose(ChartKind kind) {
  options_.choose(kind);
  showOptions();
}

// Writes the options into the controls; a list shows the month or year of
// its hidden field.
void ChartsTab::showOptions() {
  // Checking one radio unchecks the others, since they share a parent and are auto-exclusive.
  radio(options_.kind())->setChecked(true);
  mc_->setText(toQt(options_.mc()));
  rk_->setText(toQt(options_.rk()));
  setCurrent(monthList_, options_.monthIndex(formats_));
  setCurrent(monthYearList_, options_.monthYearIndex(formats_));
  setCurrent(yearList_, options_.yearIndex(formats_));
  // Disabled tick boxes and colour lists keep their values, and draw still reads them.
  const bool editable = options_.seriesEditable();
  for (int s = 0; s < kChartSeriesCount; ++s) {
    seriesBoxes_[static_cast<std::size_t>(s)]->setEnabled(editable);
    colourLists_[static_cast<std::size_t>(s)]->setEnabled(editable);
  }
}

void ChartsTab::colourChosen(int series, int item) {
  const auto index = static_cast<std::size_t>(series);
  // The colour is kept in colours_ for draw and also shown as the swatch's background.
  colours_[index] = seriesColour(static_cast<ChartSeries>(series), item);
  // name() gives the #rrggbb form that the style sheet reads.
  swatches_[index]->setStyleSheet(
      QStringLiteral("QFrame { background-color: %1; }").arg(toQColor(colours_[index]).name()));
}

void ChartsTab::enter() {
  // Returns early when initialise reports false, leaving the fields and controls as they are.
  if (!options_.initialise(formats_)) return;
  dateFields_[0]->setDateText(options_.dates.balanceFrom);
  dateFields_[1]->setDateText(options_.dates.balanceTo);
  dateFields_[2]->setDateText(options_.dates.forecastFrom);
  dateFields_[3]->setDateText(options_.dates.forecastTo);
  showOptions();
}

void ChartsTab::draw() {
  // The fields are read back first, so the span uses what is typed now, not the values set by
  // enter.
  options_.dates = {dateFields_[0]->dateText(), dateFields_[1]->dateText(),
                    dateFields_[2]->dateText(), dateFields_[3]->dateText()};
  const DateRange span = options_.span(formats_);
  switch (options_.kind()) {
    case ChartKind::Month:
    case ChartKind::Year: {
      TimeChartRequest request;
      // Month and year charts share one request type and one window; yearly tells them apart.
      request.yearly = options_.kind() == ChartKind::Year;
      request.span = span;
      for (std::size_t s = 0; s < seriesBoxes_.size(); ++s) {
        request.ticked[s] = seriesBoxes_[s]->isChecked();
      }
      request.colours = colours_;
      request.grid = grid_->isChecked();
      // prepare fills the window from the period before exec shows it.
      timeChart().prepare(session_.period(), request);
      timeChart().exec();
      break;
    }
    case ChartKind::Balance:
      // The balance and forecast charts use the database's group names and the grid tick only; the
      // series and colours do not apply to them.
      balanceChart().prepare(session_.period(), session_.db().groupNames, span, grid_->isChecked());
      balanceChart().exec();
      break;
    case ChartKind::Forecast:
      forecastChart().prepare(session_.period(), session_.db().groupNames, span,
                              grid_->isChecked());
      forecastChart().exec();
      break;
  }
}

// Created on first use with the tab as parent, and its help requests are passed on through the
// tab's helpRequested.
Twykrespaint& ChartsTab::timeChart() {
  if (!timeChart_) {
    timeChart_ = new Twykrespaint(formats_.decimalSeparator(), this);
    connect(timeChart_, &Twykrespaint::helpRequested, this, &ChartsTab::helpRequested);
  }
  return *timeChart_;
}

// The balance window is created lazily in the same way.
Twykres2& ChartsTab::balanceChart() {
  if (!balanceChart_) {
    balanceChart_ = new Twykres2(formats_.decimalSeparator(), this);
    connect(balanceChart_, &Twykres2::helpRequested, this, &ChartsTab::helpRequested);
  }
  return *balanceChart_;
}

// The forecast window is created lazily in the same way.
Twykres1& ChartsTab::forecastChart() {
  if (!forecastChart_) {
    forecastChart_ = new Twykres1(formats_.decimalSeparator(), this);
    connect(forecastChart_, &Twykres1::helpRequested, this, &ChartsTab::helpRequested);
  }
  return *forecastChart_;
}

}  // namespace budget::ui
