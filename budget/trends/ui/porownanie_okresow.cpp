/*
 * Runs the period comparison window: a left panel for choosing the span of periods and the groups,
 * three tabs (a table and two charts) that all show one TrendModel's table, and a bottom row with
 * progress, cancel, status and the copy, export, print and close buttons. showSummary takes
 * ownership of a SummaryWorker, fills the choices, connects the worker's progress and finish
 * signals and starts it. Each arriving period inside the span, and each change of choice, calls
 * refresh, which rebuilds the table from the figures known so far and passes it to both charts.
 * The filling_ flag holds back refresh while the code itself changes the choices. Export and print
 * are only sent out as signals.
 */
#include "budget/trends/ui/porownanie_okresow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "budget/trends/trend_texts.h"
#include "budget/trends/ui/summary_worker.h"
#include "budget/trends/ui/trend_chart.h"
#include "budget/trends/ui/trend_model.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// The object name is what the constructor later finds the button by with findChild when it sets
// the tab order.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

TporownanieOkresow::TporownanieOkresow(char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      decimalSeparator_(decimalSeparator),
      model_(new TrendModel(decimalSeparator, this)) {
  setObjectName("TporownanieOkresow");
  setWindowTitle(QStringLiteral("Porównanie okresów"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);

  grid_ = new QTableView(this);
  grid_->setObjectName("tabela");
  grid_->setModel(model_);
  grid_->verticalHeader()->hide();
  // Rows are one line of the current font plus 6 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  grid_->horizontalHeader()->setDefaultSectionSize(120);
  grid_->setColumnWidth(0, 130);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  groupChart_ = new TrendChart(TrendChart::Kind::Groups, decimalSeparator, this);
  groupChart_->setObjectName("wykresGrup");
  incomeChart_ = new TrendChart(TrendChart::Kind::IncomeAgainstExpenses, decimalSeparator, this);
  incomeChart_->setObjectName("wykresPrzychodow");
  views_ = new QTabWidget(this);
  views_->setObjectName("widoki");
  views_->addTab(grid_, QStringLiteral("Tabela"));
  views_->addTab(groupChart_, QStringLiteral("Wydatki według grup"));
  views_->addTab(incomeChart_, QStringLiteral("Przychody i wydatki"));

  auto* middle = new QHBoxLayout;
  middle->addWidget(buildChoicePanel());
  middle->addWidget(views_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(buildBottomRow());
  // Tab follows the layout: the choices on the left, then the views.
  QWidget::setTabOrder(groups_, findChild<QPushButton*>("wszystkie"));
  QWidget::setTabOrder(findChild<QPushButton*>("zadna"), views_);
  QWidget::setTabOrder(views_, grid_);
  QWidget::setTabOrder(grid_, findChild<QPushButton*>("kopiuj"));
  resize(980, 560);
}

TporownanieOkresow::~TporownanieOkresow() = default;

QWidget* TporownanieOkresow::buildChoicePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(240);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* span = new QGridLayout;
  from_ = new QComboBox(panel);
  from_->setObjectName("okresOd");
  to_ = new QComboBox(panel);
  to_->setObjectName("okresDo");
  auto* fromLabel = new QLabel(QStringLiteral("&Od okresu:"), panel);
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(QStringLiteral("&Do okresu:"), panel);
  toLabel->setBuddy(to_);
  span->addWidget(fromLabel, 0, 0);
  span->addWidget(from_, 0, 1);
  span->addWidget(toLabel, 1, 0);
  span->addWidget(to_, 1, 1);
  column->addLayout(span);
  auto* groupsLabel = new QLabel(QStringLiteral("&Grupy wydatków:"), panel);
  groups_ = new QListWidget(panel);
  groups_->setObjectName("grupy");
  groupsLabel->setBuddy(groups_);
  column->addWidget(groupsLabel);
  column->addWidget(groups_, 1);
  auto* all = button("wszystkie", QStringLiteral("&Wszystkie"), panel);
  auto* none = button("zadna", QStringLiteral("Ż&adna"), panel);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addWidget(all);
  groupButtons->addWidget(none);
  column->addLayout(groupButtons);

  // Clearing and refilling the combo boxes in fillChoices also fires currentIndexChanged;
  // spanChanged ignores it while filling_ is set.
  connect(from_, &QComboBox::currentIndexChanged, this, [this] { spanChanged(true); });
  connect(to_, &QComboBox::currentIndexChanged, this, [this] { spanChanged(false); });
  // itemChanged fires for every item that is added or whose check state changes, so each of them
  // goes through refresh, which returns early while filling_ is set.
  connect(groups_, &QListWidget::itemChanged, this, [this] { refresh(); });
  connect(all, &QPushButton::clicked, this, [this] { setAllGroups(true); });
  connect(none, &QPushButton::clicked, this, [this] { setAllGroups(false); });
  return panel;
}

QWidget* TporownanieOkresow::buildBottomRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  progress_ = new QProgressBar(row);
  progress_->setObjectName("postep");
  progress_->setFormat(QStringLiteral("Odczyt okresów: %v z %m"));
  cancel_ = button("przerwij", QStringLiteral("&Przerwij"), row);
  status_ = new QLabel(row);
  status_->setObjectName("nieodczytane");
  status_->setWordWrap(true);
  auto* copy = button("kopiuj", QStringLiteral("&Kopiuj"), row);
  copy->setToolTip(QStringLiteral("Kopiuje tabelę do schowka jako tekst rozdzielony tabulatorami"));
  auto* csv = button("eksport", QStringLiteral("&Eksport CSV"), row);
  csv->setToolTip(QStringLiteral("Zapisuje tabelę w pliku CSV (UTF-8) dla arkusza kalkulacyjnego"));
  auto* print = button("drukuj", QStringLiteral("D&rukuj"), row);
  auto* close = button("zamknij", QStringLiteral("&Zamknij"), row);
  layout->addWidget(progress_, 1);
  layout->addWidget(cancel_);
  layout->addWidget(status_, 2);
  layout->addWidget(copy);
  layout->addWidget(csv);
  layout->addWidget(print);
  layout->addWidget(close);
  connect(cancel_, &QPushButton::clicked, this, &TporownanieOkresow::stopSummary);
  connect(copy, &QPushButton::clicked, this, &TporownanieOkresow::copyTable);
  connect(csv, &QPushButton::clicked, this, &TporownanieOkresow::exportRequested);
  connect(print, &QPushButton::clicked, this, &TporownanieOkresow::printRequested);
  connect(close, &QPushButton::clicked, this, &TporownanieOkresow::reject);
  return row;
}

void TporownanieOkresow::showSummary(std::vector<std::string> periodNames,
                                     const GroupNames& groupNames,
                                     std::unique_ptr<SummaryWorker> worker) {
  // The old worker is cancelled first, and moving the new one into worker_ then destroys the old
  // one, whose destructor waits for its thread.
  stopSummary();
  periodNames_ = std::move(periodNames);
  groupNames_ = groupNames;
  worker_ = std::move(worker);
  // fillChoices reads periodNames_, so the names must be stored before this call.
  fillChoices(groupNames);
  connect(worker_.get(), &SummaryWorker::progressed, this, &TporownanieOkresow::showProgress);
  connect(worker_.get(), &SummaryWorker::finished, this, &TporownanieOkresow::summaryFinished);
  // The range starts at the number of periods; showProgress later sets it to the total that the
  // worker reports.
  progress_->setRange(0, static_cast<int>(periodNames_.size()));
  progress_->setValue(0);
  progress_->show();
  cancel_->show();
  status_->clear();
  // The worker already holds the loaded period's figures from its constructor, so the table has
  // that column before any file is read.
  refresh();  // the loaded period's column, at once
  worker_->start();
}

void TporownanieOkresow::fillChoices(const GroupNames& groupNames) {
  filling_ = true;
  // initial.first and initial.last are 1-based period numbers, which is why each combo index is
  // the number minus 1.
  const trends::TrendChoice initial =
      trends::lastTwelvePeriods(static_cast<int>(periodNames_.size()));
  for (QComboBox* box : {from_, to_}) {
    box->clear();
    for (std::size_t k = 0; k < periodNames_.size(); ++k) {
      // Each entry is the 1-based number and the name, e.g. "3. " followed by the third period's
      // name.
      box->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(toQt(periodNames_[k])));
    }
  }
  from_->setCurrentIndex(initial.first - 1);
  to_->setCurrentIndex(initial.last - 1);
  groups_->clear();
  // List row i is group position i; choice() reports the checked rows by the same index, so the
  // order of this list must match the group positions.
  for (int position = 0; position < kUserGroupCount; ++position) {
    auto* item = new QListWidgetItem(
        toQt(groupName(groupNames, groupCodeFromIndex(position)).view()).trimmed(), groups_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  filling_ = false;
}

// The span stays a span: moving one end past the other takes it along.
void TporownanieOkresow::spanChanged(bool fromChanged) {
  // setCurrentIndex below fires currentIndexChanged again; filling_ keeps that from re-entering,
  // and a single refresh runs at the end. Example: from at index 2, to at index 5; picking from =
  // 7 moves to to 7 as well.
  if (filling_) return;
  filling_ = true;
  if (fromChanged && from_->currentIndex() > to_->currentIndex())
    to_->setCurrentIndex(from_->currentIndex());
  if (!fromChanged && to_->currentIndex() < from_->currentIndex())
    from_->setCurrentIndex(to_->currentIndex());
  filling_ = false;
  refresh();
}

void TporownanieOkresow::setAllGroups(bool checked) {
  // Each setCheckState fires itemChanged; with filling_ set those calls are skipped and the table
  // is rebuilt only once, after the loop.
  filling_ = true;
  for (int i = 0; i < groups_->count(); ++i) {
    groups_->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
  refresh();
}

trends::TrendChoice TporownanieOkresow::choice() const {
  trends::TrendChoice choice;
  // Combo indexes are 0-based, while the choice carries 1-based period numbers; groups are the
  // indexes of the checked rows.
  choice.first = from_->currentIndex() + 1;
  choice.last = to_->currentIndex() + 1;
  for (int i = 0; i < groups_->count(); ++i) {
    if (groups_->item(i)->checkState() == Qt::Checked) choice.groups.push_back(i);
  }
  return choice;
}

void TporownanieOkresow::refresh() {
  // Nothing is built before the first showSummary (no worker) or while the choices are being
  // filled.
  if (filling_ || !worker_) return;
  model_->setTable(
      trends::buildTrendTable(worker_->figures(), periodNames_, groupNames_, choice()));
  // Both charts take the table the model now holds, so the tabs always show the same data.
  groupChart_->setTable(model_->table());
  incomeChart_->setTable(model_->table());
}

const trends::TrendTable& TporownanieOkresow::table() const { return model_->table(); }

void TporownanieOkresow::showProgress(int done, int total) {
  progress_->setRange(0, total);
  progress_->setValue(done);
  // The worker reports the number of the period it just delivered as done. A rebuild happens only
  // when that period falls inside the chosen span: with periods 3 to 14 chosen, period 20 arriving
  // moves the bar but leaves the table as it was.
  const int column = done;
  if (column >= from_->currentIndex() + 1 && column <= to_->currentIndex() + 1) refresh();
}

void TporownanieOkresow::summaryFinished() {
  progress_->hide();
  cancel_->hide();
  QStringList notes;
  // Unreadable periods are listed by number and name, all in one note.
  if (!worker_->unreadable().empty()) {
    QStringList named;
    for (const auto& period : worker_->unreadable()) {
      named << QStringLiteral("%1 (%2)").arg(period.number).arg(toQt(period.name));
    }
    notes << QStringLiteral("Nie można odczytać okresów: ") + named.join(", ");
  }
  if (worker_->cancelled())
    notes << QStringLiteral("Przerwano: pokazano okresy odczytane do tej pory");
  // The two notes are joined with ". " when both apply; with neither, the status is empty.
  status_->setText(notes.join(". "));
  // A final rebuild shows every period that was read, including those that fell outside the span
  // when they arrived.
  refresh();
}

void TporownanieOkresow::stopSummary() {
  // This only raises the worker's flag; the thread stops at its own pace, and finished still
  // arrives later to hide the progress.
  if (worker_) worker_->cancel();
}

QString TporownanieOkresow::clipboardText() const {
  // The text uses the same decimal separator as the table's model and charts.
  return toQt(trends::trendClipboardText(model_->table(), decimalSeparator_));
}

void TporownanieOkresow::copyTable() { QApplication::clipboard()->setText(clipboardText()); }

void TporownanieOkresow::closeEvent(QCloseEvent* event) {
  // Closing only hides the dialog, which is kept for later use, so the reading is stopped here
  // rather than in the destructor.
  stopSummary();
  QDialog::closeEvent(event);
}

void TporownanieOkresow::reject() {
  // Escape and "&Zamknij" both come through reject, so they stop the reading as well.
  stopSummary();
  QDialog::reject();
}

}  // namespace budget::ui
