#include "budget/mainwin/ui/main_menu_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/charts/expense_summary.h"
#include "budget/charts/ui/expense_donut.h"
#include "budget/data/session.h"
#include "common/ui/bold_font.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

const QString kNoData = QStringLiteral("b.d.");

QLineEdit* readOnlyField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setReadOnly(true);
  return field;
}

QFrame* rule() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

MainMenuTab::MainMenuTab(const Session& session, char decimalSeparator, QWidget* parent)
    : QWidget(parent),
      session_(session),
      info_(new QFrame(this)),
      uzytkownik_(readOnlyField("uzytkownik")),
      innedane_(new QPlainTextEdit),
      datautworzenia_(readOnlyField("datautworzenia")),
      ostatnizapis_(readOnlyField("ostatnizapis")),
      iloscokresow_(readOnlyField("iloscokresow")),
      biezacyokres_(new QComboBox),
      pierwszywpis_(readOnlyField("pierwszywpis")),
      ostatniwpis_(readOnlyField("ostatniwpis")),
      okresNazwa_(new QLabel(this)),
      expenses_(new ExpenseDonut(decimalSeparator, this)) {
  setObjectName("glownemenu");
  info_->setObjectName("info");
  info_->setFrameShape(QFrame::StyledPanel);
  innedane_->setObjectName("innedane");
  innedane_->setReadOnly(true);
  // Three lines of the current font, so that a larger font is not clipped.
  const int frame = 2 * innedane_->frameWidth() + 2 * int(innedane_->document()->documentMargin());
  innedane_->setFixedHeight(3 * innedane_->fontMetrics().lineSpacing() + frame);
  biezacyokres_->setObjectName("biezacyokres");
  okresNazwa_->setObjectName("OkresNazwa");
  // Font and colour set directly: a style sheet would bring Qt's style-sheet
  // machinery into the first paint of every database.
  common::ui::makeBold(okresNazwa_, 12);
  common::ui::useWarningText(okresNazwa_);

  auto* title = new QLabel("Informacje o bazie:");
  common::ui::makeBold(title);
  auto* dataForm = new QFormLayout;
  dataForm->addRow("Użytkownik:", uzytkownik_);
  dataForm->addRow("Inne dane:", innedane_);
  dataForm->addRow("Data utworzenia bazy:", datautworzenia_);
  dataForm->addRow("Data ostatniego zapisu:", ostatnizapis_);
  dataForm->addRow("Ilość okresów księgowania:", iloscokresow_);
  auto* options = new QPushButton("Opcje bazy");
  options->setObjectName("opcjebazy");
  auto* periodForm = new QFormLayout;
  periodForm->addRow("Bieżący okres księgowania:", biezacyokres_);
  periodForm->addRow("Data utworzenia okresu:", pierwszywpis_);
  periodForm->addRow("Data modyfikacji okresu:", ostatniwpis_);
  auto* note = new QLabel(
      "Jeśli chcesz dodać nowy okres, usunąć istniejący lub zmienić nazwę - idź to ekranu "
      "'opcje bazy'");
  note->setWordWrap(true);

  auto* layout = new QVBoxLayout(info_);
  layout->addWidget(title);
  layout->addLayout(dataForm);
  layout->addWidget(options, 0, Qt::AlignRight);
  layout->addWidget(rule());
  layout->addWidget(new QLabel("Wybierz okres księgowania do edycji:"));
  layout->addLayout(periodForm);
  layout->addWidget(note);
  // The panel widens with the font, so that a 40-character owner name fits
  // (with room for capitals and wide letters).
  uzytkownik_->setMinimumWidth(uzytkownik_->fontMetrics().averageCharWidth() * 48);
  info_->setMinimumWidth(520);
  info_->adjustSize();

  connect(options, &QPushButton::clicked, this, &MainMenuTab::optionsRequested);
  connect(expenses_, &ExpenseDonut::balanceRequested, this, &MainMenuTab::balanceRequested);
  connect(biezacyokres_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) emit periodChosen(index + 1);
  });
  showNoData();
}

void MainMenuTab::showDatabaseData() {
  if (!session_.databaseOpen) {
    showNoData();
    return;
  }
  const BudgetDatabase& db = session_.db();
  uzytkownik_->setText(toQt(db.ownerName));
  innedane_->setPlainText(toQt(db.otherData).replace("\r\n", "\n"));
  datautworzenia_->setText(toQt(db.createdDate));
  ostatnizapis_->setText(toQt(db.lastSaveDate));
  iloscokresow_->setText(QString::number(db.periodCount));
  fillPeriodList();
  const AccountingPeriod& current = db.periodEntry(session_.currentPeriod);
  pierwszywpis_->setText(toQt(current.createdDate()));
  ostatniwpis_->setText(toQt(current.modifiedDate()));
  okresNazwa_->setText(toQt(current.name));
  okresNazwa_->adjustSize();
  showExpenses();
}

void MainMenuTab::fillPeriodList() {
  filling_ = true;
  biezacyokres_->clear();
  const BudgetDatabase& db = session_.db();
  for (int p = 1; p <= db.periodCount; ++p) biezacyokres_->addItem(toQt(db.periodEntry(p).name));
  biezacyokres_->setCurrentIndex(session_.currentPeriod - 1);
  biezacyokres_->setEnabled(true);
  filling_ = false;
}

void MainMenuTab::showNoData() {
  for (QLineEdit* field :
       {uzytkownik_, datautworzenia_, ostatnizapis_, iloscokresow_, pierwszywpis_}) {
    field->setText(kNoData);
  }
  ostatniwpis_->setText(QStringLiteral("b.d"));
  innedane_->setPlainText(kNoData);
  filling_ = true;
  biezacyokres_->clear();
  biezacyokres_->addItem(kNoData);
  biezacyokres_->setEnabled(false);
  filling_ = false;
  okresNazwa_->clear();
  expenses_->setSlices({});
  placeInfoPanel();
}

// Rows change on other tabs; the chart is recomputed whenever this tab shows.
void MainMenuTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (session_.databaseOpen) showExpenses();
}

void MainMenuTab::showExpenses() {
  expenses_->setSlices(largestExpenseGroups(session_.period(), session_.db().groupNames));
  placeInfoPanel();
}

void MainMenuTab::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeInfoPanel();
}

// The panel sits centred horizontally, a quarter of the free height down.
// With expenses to show, the chart stands centred under the panel where the
// height allows, else (a wide, low window, as on a laptop's screen) right
// of it with its legend under the ring; where neither fits the panel stands
// alone.
void MainMenuTab::placeInfoPanel() {
  using Arrangement = ExpenseDonut::Arrangement;
  constexpr int kGap = 12;
  info_->adjustSize();
  okresNazwa_->move(std::max(0, width() - okresNazwa_->width() - 12), 8);
  info_->show();
  const QSize panel = info_->size();
  // Under the panel the legend stands beside the ring; beside the panel,
  // under it.
  const QSize belowPanel = expenses_->sizeFor(Arrangement::LegendBeside);
  const QSize besidePanel = expenses_->sizeFor(Arrangement::LegendUnder);
  const bool anyExpenses = !expenses_->slices().empty();
  // Beside the panel the chart keeps clear of the period's name above it.
  const int asideTop = okresNazwa_->geometry().bottom() + kGap;

  const int underHeight = panel.height() + kGap + belowPanel.height();
  if (anyExpenses && underHeight <= height()) {
    const int y = (height() - underHeight) / 4;
    info_->move(std::max(0, (width() - panel.width()) / 2), y);
    expenses_->setArrangement(Arrangement::LegendBeside);
    expenses_->setGeometry(QRect(QPoint(std::max(0, (width() - belowPanel.width()) / 2),
                                        y + panel.height() + kGap),
                                 belowPanel));
    expenses_->show();
    return;
  }
  const int asideWidth = panel.width() + kGap + besidePanel.width();
  const int y = std::max(0, (height() - panel.height()) / 4);
  const int chartTop = std::max(asideTop, y + (panel.height() - besidePanel.height()) / 2);
  if (anyExpenses && asideWidth <= width() && chartTop + besidePanel.height() <= height()) {
    const int x = (width() - asideWidth) / 2;
    info_->move(x, y);
    expenses_->setArrangement(Arrangement::LegendUnder);
    expenses_->setGeometry(QRect(QPoint(x + panel.width() + kGap, chartTop), besidePanel));
    expenses_->show();
    return;
  }
  info_->move(std::max(0, (width() - panel.width()) / 2), y);
  expenses_->hide();
}

}  // namespace budget::ui
