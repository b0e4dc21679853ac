/*
 * Builds the two group-analysis pages, "Bilans" and "Prognoza", from one class driven by a
 * constant spec table. The table supplies object names, captions, hints and whether the page is
 * the forecast. Each page is a grid beside a scrolling side panel of read-only fields, sort radios
 * and buttons. The chosen mode and range live in choice_: the total button and the range dialogs
 * change it, and compute passes it with the sort order to the core, formats the result into texts_
 * and pushes those texts to the fields and the model. Copying reads the selected rows back from
 * texts_.
 */
#include "budget/analysis/ui/group_analysis_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "budget/analysis/grid_text.h"
#include "budget/analysis/ui/analysis_grid.h"
#include "budget/analysis/ui/analysis_models.h"
#include "budget/analysis/ui/range_dialogs.h"
#include "common/date_text.h"
#include "common/ui/bold_font.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {

using common::ui::toQt;

// A read-only field's object name, label text and tooltip, all UTF-8 literals converted when the
// field is built.
struct FieldSpec {
  const char* name;
  const char* label;
  const char* hint;
};

struct ButtonSpec {
  const char* name;
  const char* caption;
  const char* hint;
};

// Everything that differs between the balance and forecast pages; each member is read once while
// the constructor builds the widgets.
struct GroupTabSpec {
  bool forecast;
  const char* grid;
  const char* kindLabel;
  const char* kindGroup;
  const char* initialKind;
  FieldSpec total;
  FieldSpec income;  // name nullptr: the forecast has no income field
  FieldSpec period;
  FieldSpec today;
  FieldSpec span;
  // Object names only; the radio captions are the same on both pages.
  std::array<const char*, 3> radios;  // "Grupami", "Rosnąco", "Malejąco"
  const char* radioHint;
  // Total, month, year, range, print, help: two per row.
  std::array<ButtonSpec, 6> buttons;
};

namespace {

// The spec strings hold Polish letters, so they are read as UTF-8 rather than Latin-1.
QString utf8(const char* text) { return QString::fromUtf8(text); }

constexpr const char* kPrintHint = "Otwiera panel wydruku wskazanych danych";
constexpr int kRowHeight = 15;
constexpr int kSidePanelWidth = 230;

// The panel's width at the usual font, wider where the font is larger.
int sidePanelWidth(const QWidget* widget) {
  // The width is 33 average characters with a floor: at 7 pixels a character this gives 231, just
  // over the 230 floor, and at 6 pixels it gives 198, so 230 is used.
  return std::max(kSidePanelWidth, widget->fontMetrics().averageCharWidth() * 33);
}

// The initialisers follow GroupTabSpec's member order: forecast flag, grid name, kind label name,
// kind group title and initial kind caption, then the fields, radio names, radio hint and buttons.
const GroupTabSpec kBalanceSpec = {
    false,
    "bilans",
    "typbilansu",
    "Rodzaj bilansu:",
    "Całkowity",
    {"brozchod", "Rozchód na dany okres:", "Zsumowana wartość wydatków"},
    {"bprzychod", "Przychód na dany okres:", "Zsumowana wartość przychodu"},
    {"bokres", "Bieżący okres księgowania:", "Nazwa edytowanego okresu księgowania"},
    {"btoday", "Data dzisiejsza:", "Dzisiejsza data"},
    {"bdata", "Data bilansu:", "Rodzaj bilansu (Przedział czasowy)"},
    {"Grupami", "Rosnaco", "Malejaco"},
    "Sposób sortowania pozycji bilansu",
    {{{"calkowity", "Całkowity",
       "Bilans całkowity. Okres bilansowania: od najstarszej do najmłodszej daty występującej "
       "w edytowanym okresie księgowania"},
      {"miesieczny", "Miesięczny", "Bilans na podany miesiąc dla edytowanego okresu księgowania"},
      {"roczny", "Roczny", "Bilans na podany rok dla edytowanego okresu księgowania"},
      {"podanyokres", "Podany okres",
       "Bilans na podany przedział czasowy dla edytowanego okresu księgowania"},
      {"drukuj", "Drukuj", kPrintHint},
      {"pomoc", "Pomoc", "Pomoc"}}},
};

const GroupTabSpec kForecastSpec = {
    true,
    "prognoza",
    "typprognozy",
    "Prognoza wydatków:",
    "Całkowita",
    {"prozchod", "Łączna kwota wydatków zaplanowanych:", "Zsumowana wartość wydatków"},
    {nullptr, nullptr, nullptr},
    {"pokres", "Bieżący okres księgowania", "Nazwa edytowanego okresu księgowania"},
    {"ptoday", "Data dzisiejsza:", "Dzisiejsza data"},
    {"pdata", "Data prognozy:", "Rodzaj prognozy (Przedział czasowy)"},
    {"grupamip", "rosnacop", "malejacop"},
    "Sposób sortowania pozycji prognozy",
    {{{"calkowita", " Całkowita",
       "Prognoza całkowita. Okres prognozowania: od najstarszej do najmłodszej daty "
       "występującej w edytowanym okresie księgowania"},
      {"miesieczna", " Miesięczna",
       "Prognoza na podany miesiąc dla edytowanego okresu księgowania"},
      {"roczna", "Roczna", "Prognoza na podany rok dla edytowanego okresu księgowania"},
      {"podanyokres", "Podany okres",
       "Prognoza na podany przedział czasowy dla edytowanego okresu księgowania"},
      {"drukuj", " Drukuj", kPrintHint},
      {"pomoc", "Pomoc", "Pomoc"}}},
};

void setHint(QWidget* widget, const char* hint) {
  widget->setToolTip(utf8(hint));
  widget->setStatusTip(utf8(hint));
}

}  // namespace

GroupAnalysisTab::GroupAnalysisTab(const GroupTabSpec& spec, Session& session,
                                   const common::Formats& formats, QWidget* parent)
    : QWidget(parent),
      session_(session),
      formats_(formats),
      forecast_(spec.forecast),
      model_(new GroupTableModel(!spec.forecast, this)),
      grid_(new AnalysisGrid({kGroupGridFactors.begin(), kGroupGridFactors.end()}, kRowHeight,
                             this)) {
  // texts_ starts with the spec's initial kind caption, the same text the kind label is created
  // with in buildSidePanel.
  texts_.kindCaption = common::ui::fromQt(utf8(spec.initialKind));
  grid_->setObjectName(utf8(spec.grid));
  grid_->setModel(model_);
  // The model is set before selectFirstRow, which needs rows to put the current row on.
  grid_->selectFirstRow();
  connect(grid_, &AnalysisGrid::copyRequested, this, &GroupAnalysisTab::copySelection);
  connect(grid_, &AnalysisGrid::selectAllRequested, this, &GroupAnalysisTab::selectAll);
  // The panel scrolls when the window is lower than the panel, so the tab
  // never forces the main window to grow.
  auto* sideScroll = new QScrollArea;
  sideScroll->setFrameShape(QFrame::NoFrame);
  sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sideScroll->setWidget(buildSidePanel(spec));
  // The fixed width is the panel's width plus the vertical scroll bar's width, so the bar, when
  // shown, does not cover the panel.
  sideScroll->setFixedWidth(sidePanelWidth(this) +
                            sideScroll->verticalScrollBar()->sizeHint().width());
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(sideScroll);
}

// A read-only field under its label; the panel is narrow, so the label
// stands above the field, which then shows a whole span.
QLineEdit* GroupAnalysisTab::addField(QVBoxLayout* column, const char* name, const QString& label,
                                      const QString& hint) {
  auto* field = new QLineEdit(QStringLiteral("b.d."), this);
  field->setObjectName(utf8(name));
  field->setReadOnly(true);
  // The hint arrives already converted to a QString, so it is set directly rather than through
  // setHint.
  field->setToolTip(hint);
  field->setStatusTip(hint);
  auto* caption = new QLabel(label, this);
  caption->setBuddy(field);
  caption->setWordWrap(true);
  column->addWidget(caption);
  column->addWidget(field);
  return field;
}

QWidget* GroupAnalysisTab::buildSidePanel(const GroupTabSpec& spec) {
  auto* panel = new QWidget(this);
  // The same width as the one the constructor adds the scroll bar to, so the panel and its scroll
  // area line up.
  panel->setFixedWidth(sidePanelWidth(this));
  // Tight spacing: at the window's initial size the whole panel, down to
  // "Drukuj" and "Pomoc", fits beside the grid without scrolling.
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  auto* kindBox = new QGroupBox(utf8(spec.kindGroup), panel);
  kind_ = new QLabel(utf8(spec.initialKind), kindBox);
  kind_->setObjectName(utf8(spec.kindLabel));
  kind_->setAlignment(Qt::AlignCenter);
  common::ui::makeBold(kind_);
  common::ui::useWarningText(kind_);
  auto* kindLayout = new QVBoxLayout(kindBox);
  kindLayout->setContentsMargins(4, 0, 4, 2);
  kindLayout->addWidget(kind_);
  column->addWidget(kindBox);

  auto* fields = new QVBoxLayout;
  fields->setSpacing(1);
  const auto field = [&](const FieldSpec& f) {
    return addField(fields, f.name, utf8(f.label), utf8(f.hint));
  };
  total_ = field(spec.total);
  // Only the balance spec names an income field; on the forecast page income_ is not set here.
  if (spec.income.name != nullptr) income_ = field(spec.income);
  periodName_ = field(spec.period);
  today_ = field(spec.today);
  span_ = field(spec.span);
  column->addLayout(fields);

  auto* sortBox = new QGroupBox(QStringLiteral("Sortuj:"), panel);
  setHint(sortBox, spec.radioHint);
  auto* sortLayout = new QGridLayout(sortBox);
  sortLayout->setContentsMargins(6, 2, 6, 2);
  sortLayout->setVerticalSpacing(0);
  const QString captions[] = {QStringLiteral("Grupami"), QStringLiteral("Rosnąco"),
                              QStringLiteral("Malejąco")};
  QRadioButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = new QRadioButton(captions[i], sortBox);
    radios[i]->setObjectName(utf8(spec.radios[static_cast<std::size_t>(i)]));
    setHint(radios[i], spec.radioHint);
    // i / 2 and i % 2 place the three radios two in the first row and one below: cells (0,0),
    // (0,1) and (1,0).
    sortLayout->addWidget(radios[i], i / 2, i % 2);
    // Any sort change recomputes with the new order; clicked fires on user clicks only, so the
    // setChecked below does not compute.
    connect(radios[i], &QRadioButton::clicked, this, &GroupAnalysisTab::compute);
  }
  byGroup_ = radios[0];
  largestFirst_ = radios[1];
  smallestFirst_ = radios[2];
  byGroup_->setChecked(true);
  column->addWidget(sortBox);
  column->addWidget(buildButtons(spec));
  column->addStretch(1);
  return panel;
}

QWidget* GroupAnalysisTab::buildButtons(const GroupTabSpec& spec) {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  QPushButton* buttons[6];
  for (std::size_t i = 0; i < spec.buttons.size(); ++i) {
    buttons[i] = new QPushButton(utf8(spec.buttons[i].caption), box);
    buttons[i]->setObjectName(utf8(spec.buttons[i].name));
    setHint(buttons[i], spec.buttons[i].hint);
    // The six buttons fill rows 0 to 2, two per row; on the balance page the comparison button
    // then spans both columns of row 3.
    grid->addWidget(buttons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  // The indexes follow spec.buttons: total, month, year, range, print, help.
  connect(buttons[0], &QPushButton::clicked, this, &GroupAnalysisTab::showTotal);
  connect(buttons[1], &QPushButton::clicked, this, [this] { askRange(RangeKind::Month); });
  connect(buttons[2], &QPushButton::clicked, this, [this] { askRange(RangeKind::Year); });
  connect(buttons[3], &QPushButton::clicked, this, [this] { askRange(RangeKind::DateRange); });
  connect(buttons[4], &QPushButton::clicked, this, &GroupAnalysisTab::printRequested);
  connect(buttons[5], &QPushButton::clicked, this, &GroupAnalysisTab::helpRequested);
  if (!spec.forecast) {
    auto* comparison = new QPushButton(QStringLiteral("Porównanie okresów"), box);
    comparison->setObjectName("porownanie");
    setHint(comparison, "Wydatki według grup i przychody w kolejnych okresach księgowania");
    grid->addWidget(comparison, 3, 0, 1, 2);
    connect(comparison, &QPushButton::clicked, this, &GroupAnalysisTab::periodComparisonRequested);
  }
  return box;
}

void GroupAnalysisTab::recompute() {
  // Today's date is written on every entry, whether or not a database is open; compute returns
  // early when none is.
  today_->setText(toQt(common::todayText(formats_).view()));
  const int period = session_.currentPeriod;
  // The period name is set only for a period from 1 to kMaxPeriods; otherwise the field keeps its
  // previous text.
  if (period >= 1 && period <= kMaxPeriods) {
    periodName_->setText(toQt(session_.db().periodEntry(period).name.view()));
    periodName_->setCursorPosition(0);  // a long name shows its start
  }
  compute();
}

void GroupAnalysisTab::copySelection() {
  const auto [first, last] = grid_->selectedRows();
  // -1 means no current row; the rows come from texts_.rows, the same texts last given to the
  // model, so rows 0 to 2 copy three rows from the start.
  if (first < 0) return;
  const std::span<const GroupRowTexts> rows(texts_.rows.data() + first,
                                            static_cast<std::size_t>(last - first + 1));
  QApplication::clipboard()->setText(toQt(gridCopyText(rows)));
}

void GroupAnalysisTab::selectAll() { grid_->selectAll(); }

void GroupAnalysisTab::focusGrid() { grid_->setFocus(); }

// Each dialog is built when first asked for and kept, so it offers the
// range chosen last.
RangeDialog& GroupAnalysisTab::rangeDialog(RangeKind kind) {
  // A reference to the member pointer, so the dialog built below is stored in the matching member
  // and found there next time.
  RangeDialog*& dialog = kind == RangeKind::Month  ? monthDialog_
                         : kind == RangeKind::Year ? yearDialog_
                                                   : rangeDialog_;
  if (dialog) return *dialog;
  switch (kind) {
    case RangeKind::Month:
      // The static_cast gives both branches of the conditional the common type RangeDialog*;
      // forecast pages get the Tp dialogs, balance pages the Tb ones.
      dialog = forecast_ ? static_cast<RangeDialog*>(new Tpmiesiacd(formats_, this))
                         : new Tbmiesiacd(formats_, this);
      break;
    case RangeKind::Year:
      dialog = forecast_ ? static_cast<RangeDialog*>(new Tprokd(formats_, this))
                         : new Tbrokd(formats_, this);
      break;
    // Any other kind, DateRange included, gets the date-range dialog.
    default:
      dialog = forecast_ ? static_cast<RangeDialog*>(new Tpokresd(formats_, this))
                         : new Tbokresd(formats_, this);
      break;
  }
  return *dialog;
}

void GroupAnalysisTab::askRange(RangeKind kind) {
  const std::optional<DateRange> range = rangeDialog(kind).ask();
  // Cancelling leaves choice_ and the shown analysis as they were.
  if (!range) return;
  // Mode, range and kind are replaced together, so the next compute uses the range just chosen.
  choice_ = {AnalysisMode::Range, *range, kind};
  compute();
}

void GroupAnalysisTab::showTotal() {
  // Only the mode changes; the last range and kind stay in choice_.
  choice_.mode = AnalysisMode::Total;
  compute();
}

GroupOrder GroupAnalysisTab::order() const {
  if (largestFirst_->isChecked()) return GroupOrder::Rosnaco;
  if (smallestFirst_->isChecked()) return GroupOrder::Malejaco;
  // Grupami is the fallback whenever neither of the other two radios is checked.
  return GroupOrder::Grupami;
}

void GroupAnalysisTab::compute() {
  // Without a database nothing changes, not even on a sort click.
  if (!session_.databaseOpen) return;
  const PeriodData& period = session_.period();
  const GroupNames& names = session_.db().groupNames;
  const GroupAnalysis analysis = forecast_ ? computeForecast(period, names, choice_, order())
                                           : computeBalance(period, names, choice_, order());
  // showGroupAnalysis fills texts_ in place; the fields and the model are then set from it, so
  // copySelection sees the same texts as the grid.
  showGroupAnalysis(texts_, analysis, formats_.decimalSeparator());
  kind_->setText(toQt(texts_.kindCaption));
  total_->setText(toQt(texts_.total));
  // The forecast page has no income field.
  if (income_ != nullptr) income_->setText(toQt(texts_.income));
  span_->setText(toQt(texts_.span));
  model_->setRows(texts_.rows);
}

BalanceTab::BalanceTab(Session& session, const common::Formats& formats, QWidget* parent)
    : GroupAnalysisTab(kBalanceSpec, session, formats, parent) {
  // Only the object name differs here; every other difference comes from kBalanceSpec.
  setObjectName(QStringLiteral("Bilans"));
}

ForecastTab::ForecastTab(Session& session, const common::Formats& formats, QWidget* parent)
    : GroupAnalysisTab(kForecastSpec, session, formats, parent) {
  // Only the object name differs here; every other difference comes from kForecastSpec.
  setObjectName(QStringLiteral("Prognoza"));
}

}  // namespace budget::ui
