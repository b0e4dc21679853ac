/*
 * Implements the analysis dialog: a combo box of meter kinds, radio groups for chart type and data
 * series, and a table whose AnalysisModel holds the entries from buildAnalysisList. Choosing a
 * kind, which the first time also picks the consumption chart, rebuilds the list and the
 * unit-price label. The chart button passes the model's list, the first chosen row and both
 * choices to buildChartData and shows the result in a Twykrespaint dialog. showAnalysis resets
 * every choice before each opening. The radio-button ids are cast straight to ChartType and
 * ChartSeries and also index the caption arrays, so these orders must agree.
 */
#include "verozize/ui/uprepare_chart.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/amount.h"
#include "common/cp1250.h"
#include "common/ui/qtext.h"
#include "verozize/ui/grid_keys.h"
#include "verozize/ui/uwykres.h"

namespace verozize::ui {
namespace {

// ColumnCount stays last so that it equals the number of columns.
enum Column { DateColumn, ValueColumn, MoneyColumn, ColumnCount };

// The index is both the RG2 button id and the ChartType value it is cast to.
const char* const kChartTypeTexts[] = {
    "Zużycie / eksploatacja w poszczególnych odczytach",
    "Wykres stanu licznika w kolejnych odczytach - narastająco"};
// The index is both the RB4 button id and the ChartSeries value; button 0 is checked by reset.
const char* const kSeriesTexts[] = {"Wartość w złotówkach", "Stan licznika"};

// Creates two radio buttons with ids 0 and 1, named from the group name (for example RG2_0 and
// RG2_1). The group is owned by the dialog, and the buttons are placed in the box's new layout.
QButtonGroup* radioGroup(QWidget* owner, QGroupBox* box, const char* const (&texts)[2],
                         const QString& name) {
  auto* group = new QButtonGroup(owner);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  for (int id = 0; id < 2; ++id) {
    auto* button = new QRadioButton(texts[id]);
    button->setObjectName(QString("%1_%2").arg(name).arg(id));
    group->addButton(button, id);
    layout->addWidget(button);
  }
  return group;
}

}  // namespace

AnalysisModel::AnalysisModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

void AnalysisModel::setList(MeterAnalysisList list, ChartType type) {
  beginResetModel();
  list_ = std::move(list);
  type_ = type;
  endResetModel();
  // The value column's title depends on type_, so that header is announced as changed after the
  // reset.
  emit headerDataChanged(Qt::Horizontal, ValueColumn, ValueColumn);
}

// An empty list with the cumulative type, so the value header reads as the counter state.
void AnalysisModel::clear() { setList({}, ChartType::CumulativeState); }

// Unlike data(), at() throws std::out_of_range for a row past the list, including the placeholder
// row. Money is held in hundredths and divided by 100 before formatting, so 12345 is formatted as
// 123.45. The cells are separated by tabs and carry none of the display suffixes.
std::string AnalysisModel::rowText(int row) const {
  const AnalysisEntry& entry = list_.at(static_cast<std::size_t>(row));
  return entry.date + '\t' + common::formatAmount(entry.value, decimalSeparator_) + '\t' +
         common::formatAmount(entry.money / 100.0, decimalSeparator_);
}

int AnalysisModel::rowCount(const QModelIndex& parent) const {
  // Never fewer than one row, so an empty list still shows one blank row; data() returns nothing
  // for it.
  return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(list_.size()));
}

int AnalysisModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant AnalysisModel::data(const QModelIndex& index, int role) const {
  // This check also covers the placeholder row of an empty list.
  if (!index.isValid() || index.row() >= static_cast<int>(list_.size())) return {};
  const AnalysisEntry& entry = list_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(
        (index.column() == DateColumn ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case DateColumn:
      return common::ui::toQt(entry.date);
    case ValueColumn:
      // The trailing space keeps right-aligned figures off the cell edge, matching the space
      // before the money column's currency suffix.
      return common::ui::toQt(common::formatAmount(entry.value, decimalSeparator_)) + " ";
    case MoneyColumn:
      return common::ui::toQt(common::formatAmount(entry.money / 100.0, decimalSeparator_)) +
             " zł";
    default:
      return {};
  }
}

QVariant AnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case DateColumn:
      return QString("Data");
    case ValueColumn:
      return type_ == ChartType::Consumption ? QString("Przyrost jednostek")
                                             : QString("Stan licznika");
    case MoneyColumn:
      return QString("Wartość");
    default:
      return {};
  }
}

TprepareChart::TprepareChart(const MeterRegister& data, common::MessageDialogs& messages,
                             const common::Formats& formats, QWidget* parent)
    : QDialog(parent),
      data_(data),
      messages_(messages),
      formats_(formats),
      CBLicznik_(new QComboBox),
      stawka_(new QLabel("0 zł")),
      model_(new AnalysisModel(formats.decimalSeparator(), this)),
      SGLista_(new QTableView),
      wykres_(new Twykrespaint(formats.decimalSeparator(), this)) {
  setObjectName("TprepareChart");
  setWindowTitle("Analiza danych");
  CBLicznik_->setObjectName("CBLicznik");
  CBLicznik_->setMinimumWidth(220);
  stawka_->setObjectName("stawka");

  auto* meterBox = new QGroupBox(" 1. Analizowany licznik: ");
  auto* meterLayout = new QGridLayout(meterBox);
  meterLayout->addWidget(new QLabel("Wybierz licznik do analizy"), 0, 0);
  meterLayout->addWidget(CBLicznik_, 0, 1);
  meterLayout->addWidget(new QLabel("Cena jednej jednostki licznika:"), 1, 0);
  meterLayout->addWidget(stawka_, 1, 1);
  auto* typeBox = new QGroupBox(" 2. Rodzaj wykresu: ");
  RG2_ = radioGroup(this, typeBox, kChartTypeTexts, "RG2");
  auto* seriesBox = new QGroupBox(" 4. Seria danych: ");
  RB4_ = radioGroup(this, seriesBox, kSeriesTexts, "RB4");

  auto* listBox = new QGroupBox("3. Odczyty stanu licznika: ");
  auto* hint = new QLabel(
      "Wskaż element na liście obok, który wyznaczał będzie pierwszy odczyt licznika do analizy");
  hint->setWordWrap(true);
  hint->setFixedWidth(170);
  SGLista_->setObjectName("SGLista");
  SGLista_->setModel(model_);
  SGLista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  SGLista_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  SGLista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGLista_->verticalHeader()->hide();
  // Rows are 6 pixels taller than the font.
  SGLista_->verticalHeader()->setDefaultSectionSize(SGLista_->fontMetrics().height() + 6);
  SGLista_->setColumnWidth(DateColumn, 80);
  SGLista_->setColumnWidth(ValueColumn, 135);
  SGLista_->setColumnWidth(MoneyColumn, 109);
  SGLista_->horizontalHeader()->setStretchLastSection(true);
  SGLista_->setMinimumSize(360, 220);
  auto* copy = new QAction("&Kopiuj", SGLista_);
  copy->setShortcut(QKeySequence("Ctrl+C"));
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &TprepareChart::copySelection);
  auto* all = new QAction("Zaznacz &Wszystko", SGLista_);
  connect(all, &QAction::triggered, SGLista_, &QTableView::selectAll);
  SGLista_->addActions({copy, all});
  (new GridKeys(SGLista_))->on(QKeySequence::Copy, [this] { copySelection(); });
  SGLista_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* listLayout = new QHBoxLayout(listBox);
  listLayout->addWidget(hint, 0, Qt::AlignTop);
  listLayout->addWidget(SGLista_, 1);

  auto* chart = new QPushButton("Wykres");
  chart->setObjectName("wykresButton");
  chart->setToolTip("Wykres");
  auto* close = new QPushButton("&Zamknij");
  close->setObjectName("zamknij");
  connect(chart, &QPushButton::clicked, this, &TprepareChart::showChart);
  // Closing rejects the dialog, which ends the exec() call in showAnalysis.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(chart);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(meterBox);
  layout->addWidget(typeBox);
  layout->addWidget(listBox, 1);
  layout->addWidget(seriesBox);
  layout->addLayout(buttons);

  // activated is emitted only for a choice made by the user, so the clear and setCurrentIndex(-1)
  // in reset do not rebuild the list.
  connect(CBLicznik_, &QComboBox::activated, this, &TprepareChart::kindChosen);
  // Changing the chart type rebuilds the list only once a kind is chosen.
  connect(RG2_, &QButtonGroup::idClicked, this, [this] {
    if (CBLicznik_->currentIndex() >= 0) rebuildList();
  });
}

// Combo index k-1 holds kind k, for k from 1 to kShownKinds. Index -1 leaves no kind chosen.
void TprepareChart::reset() {
  CBLicznik_->clear();
  for (int k = 1; k <= kShownKinds; ++k) {
    CBLicznik_->addItem(common::ui::toQt(data_.kind(k).name()));
  }
  CBLicznik_->setCurrentIndex(-1);
  // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
  // while all type buttons are cleared.
  RG2_->setExclusive(false);
  for (QAbstractButton* button : RG2_->buttons()) button->setChecked(false);
  RG2_->setExclusive(true);
  RB4_->button(0)->setChecked(true);
  stawka_->setText("0 zł");
  model_->clear();
}

void TprepareChart::showAnalysis() {
  reset();
  CBLicznik_->setFocus();
  // Modal; returns only when the dialog is closed.
  exec();
}

void TprepareChart::kindChosen() {
  // The first choice of a kind also chooses the consumption chart.
  if (RG2_->checkedId() < 0) RG2_->button(0)->setChecked(true);
  rebuildList();
}

void TprepareChart::rebuildList() {
  // Kind numbers are 1-based: combo index 0 is kind 1, and no choice (-1) gives 0, which stops the
  // rebuild here.
  const int kind = CBLicznik_->currentIndex() + 1;
  if (kind < 1 || RG2_->checkedId() < 0) return;
  const auto type = static_cast<ChartType>(RG2_->checkedId());
  stawka_->setText(
      common::ui::toQt(priceLabelText(data_.kind(kind).price(), formats_.decimalSeparator())));
  model_->setList(buildAnalysisList(data_, kind, type), type);
  // Making the first row current means that, without another choice, showChart starts from row 0.
  SGLista_->setCurrentIndex(model_->index(0, 0));
}

void TprepareChart::showChart() {
  const QModelIndexList selected = SGLista_->selectionModel()->selectedRows();
  // The start row is the smaller of the current row and every selected row, or 0 with neither. For
  // example, current row 5 and selected rows 3 to 6 give 3.
  int first = SGLista_->currentIndex().isValid() ? SGLista_->currentIndex().row() : 0;
  for (const QModelIndex& row : selected) first = std::min(first, row.row());
  // No checked type is treated as id 0. The series is 1 only when RB4's second button is checked,
  // and 0 otherwise.
  const auto type = static_cast<ChartType>(std::max(RG2_->checkedId(), 0));
  const auto seriesChoice = static_cast<ChartSeries>(RB4_->checkedId() == 1 ? 1 : 0);
  const auto chart = buildChartData(model_->list(), first, type, seriesChoice);
  // buildChartData returns nothing when there is too little data from the start row on, and the
  // user is told.
  if (!chart) {
    messages_.showInfo(common::cp("Zbyt mało danych do wykonania wykresu"),
                       common::cp("Informacja"));
    return;
  }
  const ChartCaptions captions{
      kChartTypeTexts[static_cast<int>(type)], kSeriesTexts[static_cast<int>(seriesChoice)],
      stawka_->text(), CBLicznik_->currentText()};
  wykres_->setChart(*chart, captions);
  // Shown modally over this dialog.
  wykres_->exec();
}

void TprepareChart::copySelection() {
  std::string text;
  // Rows are visited top to bottom, so the copied text keeps list order whatever the selection
  // order, and the placeholder row is never visited. Each row ends with CR LF.
  for (int row = 0; row < static_cast<int>(model_->list().size()); ++row) {
    if (SGLista_->selectionModel()->isRowSelected(row, {})) text += model_->rowText(row) + "\r\n";
  }
  QApplication::clipboard()->setText(common::ui::toQt(text));
}

}  // namespace verozize::ui
