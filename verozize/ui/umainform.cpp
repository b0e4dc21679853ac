/*
 * Builds the main register window: a read-only grid of readings, with a note in its place while
 * the register is empty, plus a column of command buttons, a context menu and grid keys, all
 * routed to methods that run a RegisterFlows operation and then refresh the RegisterModel. The
 * MeterStore is loaded on the first show, and its data is handed to the model, both edit dialogs
 * and the analysis dialog. Row numbers passed to the flows are 1-based and come from
 * selectedRange. On close the store is saved only when it reports changes; a failed save asks
 * whether to quit anyway.
 */
#include "verozize/ui/umainform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ui/bold_font.h"
#include "common/ui/grid_wheel.h"
#include "common/ui/guarded_application.h"
#include "common/ui/palette_roles.h"
#include "common/ui/print_routines.h"
#include "common/ui/qtext.h"
#include "common/ui/message_dialogs.h"
#include "verozize/ui/grid_keys.h"
#include "verozize/ui/register_model.h"
#include "verozize/ui/uedycja.h"
#include "verozize/ui/uedycjagr.h"
#include "verozize/ui/uprepare_chart.h"

namespace verozize::ui {
namespace {

// Point size applied to a copy of the window font for printed pages.
constexpr int kPrintFontPointSize = 8;
constexpr int kPrintTextLineWidth = 250;
const char* const kPrintJobTitle = "Wydruk danych programu Verozize";
const char* const kPrintHeader = "Verozize 1.3";
// Shown in a warning box whenever a std::exception leaves the print job; the padding spaces are
// part of the text.
const char* const kPrinterProblem = "    Problem z drukarką - sprawdź drukarkę!   ";

}  // namespace

// The initialisers run in the class's declaration order. store_ must exist before flows_, the
// model and the dialogs receive it or its data, and messages_ must exist before flows_
// dereferences it. The register is not read here; showEvent loads it.
TmainForm::TmainForm(std::filesystem::path folder, const common::Formats& formats,
                     QWidget* parent)
    : QMainWindow(parent),
      formats_(formats),
      store_(std::move(folder)),
      messages_(std::make_unique<common::ui::QtMessageDialogs>(this, "TinfoForm", "Tpytanie")),
      flows_(std::make_unique<RegisterFlows>(store_, *messages_, formats)),
      model_(new RegisterModel(store_.data(), formats.decimalSeparator(), this)),
      tabDane_(new QTableView),
      edycja_(new Tedycja(store_.data(), formats, *messages_, this)),
      edycjagrup_(new Tedycjagrup(store_.data(), *messages_, formats, this)) {
  setObjectName("TmainForm");
  setWindowTitle("Verozize 2.0");

  tabDane_->setObjectName("tabDane");
  tabDane_->setModel(model_);
  tabDane_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabDane_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Readings are never edited in place; a double-click, Return or Enter opens the Tedycja dialog
  // instead.
  tabDane_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabDane_->verticalHeader()->hide();
  // The row height is the font height plus 4, but never below 15 pixels; for example, a 13-pixel
  // font gives 17.
  tabDane_->verticalHeader()->setDefaultSectionSize(
      std::max(15, tabDane_->fontMetrics().height() + 4));
  tabDane_->setColumnWidth(0, 223);
  tabDane_->setColumnWidth(1, 83);
  tabDane_->setColumnWidth(2, 122);
  tabDane_->horizontalHeader()->setStretchLastSection(true);
  // The grid takes the default palette's tooltip colours for its background and text.
  QPalette tooltip = tabDane_->palette();
  tooltip.setColor(QPalette::Base, QPalette().color(QPalette::ToolTipBase));
  tooltip.setColor(QPalette::Text, QPalette().color(QPalette::ToolTipText));
  tabDane_->setPalette(tooltip);
  common::ui::handleGridWheel(tabDane_);
  // The clicked index is ignored; editReading works from selectedRange, which the click has just
  // updated.
  connect(tabDane_, &QTableView::doubleClicked, this, [this] { editReading(); });
  buildContextMenu();

  auto* strip = new QLabel("Grosiwo Max    Rejestr stanów licznikowych");
  strip->setObjectName("pasek");
  common::ui::useBandColours(strip);
  common::ui::makeBold(strip);
  strip->setMargin(8);
  auto* gridArea = new QWidget;
  gridArea->setObjectName("obszar");
  auto* gridLayout = new QVBoxLayout(gridArea);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(tabDane_);
  // This note and the grid share one layout, and showGrid keeps exactly one of them visible.
  emptyNote_ = new QLabel("Rejestr nie zawiera jeszcze odczytów.\nAby dopisać pierwszy, wybierz "
                          "„Dopisz” albo naciśnij klawisz INS.");
  emptyNote_->setObjectName("pustyRejestr");
  emptyNote_->setAlignment(Qt::AlignCenter);
  gridLayout->addWidget(emptyNote_);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 6, 0);
  // Stretch factor 1 gives the grid all the extra width, so the button column keeps its own width.
  body->addWidget(gridArea, 1);
  body->addWidget(buildButtonColumn());
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(strip);
  layout->addLayout(body, 1);
  setCentralWidget(central);
  statusBar()->showMessage("Witamy w module Verozize 2.0");
  resize(680, 520);
  // The store is still empty at this point, so the note is shown until showEvent loads the
  // register and calls rebuildGrid.
  showGrid(false);
}

TmainForm::~TmainForm() = default;

common::MessageDialogs& TmainForm::messages() { return *messages_; }

// Each table entry becomes one button, in array order from the top, whose click calls the member
// function stored in the entry on this window.
QWidget* TmainForm::buildButtonColumn() {
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
    void (TmainForm::*action)();
  };
  const Button buttons[] = {
      {"edytuj", "Edytuj", "Edytuje wybraną pozycję z tabeli (ENTER)", &TmainForm::editReading},
      {"dopisz", "Dopisz", "Dopisuje nową pozycję do tabeli (INS)", &TmainForm::addReading},
      {"usun", "Usuń", "Usuwa wskazaną pozycję z tabeli (DEL)", &TmainForm::deleteSelected},
      {"sortuj", "Sortuj", "Sortowanie tabeli wg Rodzaju licznika i daty",
       &TmainForm::sortRegister},
      {"opis", "Opis liczników", "Opis rodzaju liczników", &TmainForm::editKinds},
      {"analiza", "Analiza, wykresy", "Analiza, wykresy", &TmainForm::openAnalysis},
      {"drukuj", "Drukuj", "Drukowanie danych", &TmainForm::printRegister},
      {"usunRejestr", "Usuń rejestr", "Usuwa całą zawartość tabeli rejestru",
       &TmainForm::clearRegister},
  };
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 6, 0, 6);
  for (const Button& b : buttons) {
    auto* button = new QPushButton(b.caption);
    button->setObjectName(b.name);
    button->setStatusTip(b.hint);
    button->setToolTip(b.hint);
    button->setMinimumWidth(130);
    // The member pointer is copied out because the lambda outlives the local array and the loop
    // reference it comes from.
    const auto action = b.action;
    connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    layout->addWidget(button);
  }
  // The stretch pushes the exit button to the bottom of the column.
  layout->addStretch();
  auto* exit = new QPushButton("Wyjście");
  exit->setObjectName("wyjscie");
  exit->setStatusTip("Kończy pracę programu");
  exit->setToolTip("Kończy pracę programu");
  // Exiting goes through close(), so closeEvent's save and its confirmation still run.
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(exit);
  return column;
}

// The actions belong to the grid and appear in its right-click menu in the order they are added.
// WidgetShortcut makes their keys fire only while the grid has focus. The GridKeys handlers bind
// the same keys again, plus Insert, Return and the keypad Enter.
void TmainForm::buildContextMenu() {
  const auto add = [this](const QString& text, const QKeySequence& key, void (TmainForm::*slot)()) {
    auto* action = new QAction(text, tabDane_);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    tabDane_->addAction(action);
  };
  add("Wy&tnij", QKeySequence("Ctrl+X"), &TmainForm::cutSelection);
  add("&Kopiuj", QKeySequence("Ctrl+C"), &TmainForm::copySelection);
  add("&Usuń", QKeySequence(Qt::Key_Delete), &TmainForm::deleteSelected);
  auto* separator = new QAction(tabDane_);
  separator->setSeparator(true);
  tabDane_->addAction(separator);
  add("Zaznacz &Wszystko", QKeySequence("Ctrl+A"), &TmainForm::selectAllRows);
  tabDane_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Insert works in the whole window: the grid is hidden while the register is empty.
  connect(new QShortcut(QKeySequence(Qt::Key_Insert), this, nullptr, nullptr, Qt::WindowShortcut),
          &QShortcut::activated, this, [this] { addReading(); });
  auto* keys = new GridKeys(tabDane_);
  keys->on(QKeySequence::Copy, [this] { copySelection(); });
  keys->on(QKeySequence::Cut, [this] { cutSelection(); });
  keys->on(QKeySequence(Qt::Key_Delete), [this] { deleteSelected(); });
  keys->on(QKeySequence(Qt::Key_Insert), [this] { addReading(); });
  keys->on(QKeySequence(Qt::Key_Return), [this] { editReading(); });
  keys->on(QKeySequence(Qt::Key_Enter), [this] { editReading(); });
}

// loaded_ makes the load happen on the first show only, so restoring or re-showing the window
// never reloads the register over unsaved edits.
void TmainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (loaded_) return;
  loaded_ = true;
  store_.LoadMeterRegister();
  // Files the start could not use are named, with their kept copies, once
  // the window is on the screen.
  const std::string report = store_.startReport();
  // A zero-delay timer puts the message box after the show has completed and the event loop runs
  // again. The report is captured by value.
  if (!report.empty()) {
    QTimer::singleShot(0, this,
                       [this, report] { messages_->showInfo(report, common::cp("Uwaga")); });
  }
  rebuildGrid();
}

void TmainForm::closeEvent(QCloseEvent* event) {
  // The store is saved only when it was loaded and reports changes, so a window closed before its
  // first show never writes the register.
  if (!loaded_ || !store_.needsSave()) return event->accept();
  try {
    store_.SaveMeterRegister();
    event->accept();
  } catch (const common::FileError& error) {
    messages_->showInfo(common::cp("Nie udało się zapisać rejestru liczników.\n") + error.what(),
                        common::cp("Uwaga"));
    const bool closeAnyway = messages_->askYesNo(
        common::cp("Czy zakończyć pracę programu bez zapisania rejestru?\n"
                   "Zmiany wprowadzone od uruchomienia zostaną utracone."),
        common::cp("Zapis rejestru"));
    // Ignoring the event keeps the window open with the unsaved register still in memory.
    closeAnyway ? event->accept() : event->ignore();
  }
}

void TmainForm::rebuildGrid() {
  model_->rebuild();
  showGrid(store_.data().count() > 0);
}

void TmainForm::showGrid(bool shown) {
  tabDane_->setVisible(shown);
  emptyNote_->setVisible(!shown);
}

// Returns 1-based row numbers. Selected rows 2 through 4 (0-based) give (3, 5). With no whole row
// selected, the current cell's row is used for both ends, so current row 0 gives (1, 1). The rows
// come back in no guaranteed order, so the minimum and maximum are taken.
std::optional<std::pair<int, int>> TmainForm::selectedRange() const {
  const QModelIndexList rows = tabDane_->selectionModel()->selectedRows();
  if (rows.isEmpty()) {
    const QModelIndex current = tabDane_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return std::make_pair(current.row() + 1, current.row() + 1);
  }
  int first = rows.front().row();
  int last = first;
  for (const QModelIndex& row : rows) {
    first = std::min(first, row.row());
    last = std::max(last, row.row());
  }
  return std::make_pair(first + 1, last + 1);
}

// Only std::exception and its subclasses are turned into the program-error message; anything else
// propagates to the caller.
void TmainForm::guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    messages_->showInfo(common::ui::programErrorText(error.what()),
                        common::ui::kProgramErrorTitle);
  }
}

void TmainForm::addReading() {
  // When the register is full, the flow runs alone, without the provisional row and grid handling
  // below.
  if (store_.data().full()) return guarded([this] { flows_->add(*edycja_); });
  // Adds an empty provisional row at the bottom and shows the grid even for an empty register
  // while the edit dialog is open.
  model_->setProvisionalRow(true);
  showGrid(true);
  tabDane_->scrollToBottom();
  // rebuildGrid runs on success and on failure alike, dropping the provisional row before guarded
  // shows any error.
  guarded([this] {
    try {
      flows_->add(*edycja_);
    } catch (...) {
      rebuildGrid();
      throw;
    }
    rebuildGrid();
  });
  // Selects and scrolls to the last row, which holds the new reading when one was added.
  if (store_.data().count() > 0) {
    tabDane_->selectRow(store_.data().count() - 1);
    tabDane_->scrollTo(model_->index(store_.data().count() - 1, 0));
  }
}

void TmainForm::editReading() {
  const auto range = selectedRange();
  if (store_.data().count() == 0 || !range) return;
  // Only the first row of a multi-row selection is edited.
  const int slot = range->first;
  guarded([this, slot] {
    try {
      flows_->edit(slot, *edycja_);
    } catch (...) {
      // The row is refreshed even when the flow throws, so the grid matches whatever the store
      // holds.
      model_->refreshReading(slot);
      throw;
    }
    model_->refreshReading(slot);
  });
}

void TmainForm::deleteSelected() {
  const auto range = selectedRange();
  if (store_.data().count() == 0 || !range) return;
  guarded([this, range] {
    // The grid is rebuilt only when the flow returns true.
    if (flows_->deleteReadings(range->first, range->second)) rebuildGrid();
  });
}

void TmainForm::clearRegister() {
  guarded([this] {
    if (flows_->clearRegister()) rebuildGrid();
  });
}

void TmainForm::sortRegister() {
  guarded([this] {
    if (flows_->sort()) rebuildGrid();
  });
}

void TmainForm::editKinds() {
  guarded([this] {
    edycjagrup_->editKinds();
    // Marking the store modified makes closeEvent save the changed kinds. The grid is rebuilt
    // whether or not anything changed.
    if (edycjagrup_->kindsChanged()) store_.markModified();
    rebuildGrid();
  });
}

void TmainForm::openAnalysis() {
  guarded([this] {
    // The analysis dialog is created on first use, parented to this window, and reused on later
    // openings.
    if (!prepareChart_) prepareChart_ = new TprepareChart(store_.data(), *messages_, formats_, this);
    prepareChart_->showAnalysis();
  });
}

void TmainForm::copySelection() {
  const auto range = selectedRange();
  // Copying works without the empty-register check, because a range exists only when the grid has
  // a current or selected row.
  if (!range) return;
  QApplication::clipboard()->setText(
      common::ui::toQt(flows_->clipboardText(range->first, range->second)));
}

void TmainForm::cutSelection() {
  const auto range = selectedRange();
  if (store_.data().count() == 0 || !range) return;
  // The text is taken before the rows are deleted. The clipboard is then set even if
  // deleteSelected removed nothing.
  const QString text = common::ui::toQt(flows_->clipboardText(range->first, range->second));
  deleteSelected();
  QApplication::clipboard()->setText(text);
}

void TmainForm::selectAllRows() { tabDane_->selectAll(); }

void TmainForm::printRegister() {
  guarded([this] {
    // The flow's confirmation comes before the printer dialog. Cancelling either one ends printing
    // quietly.
    if (!flows_->confirmPrint()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The selection option is turned off, so the dialog offers no "selection" choice; printOn
    // prints the table built by flows_->printTable().
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return;
    // The false result of a failed print is not used here, because printOn has already shown its
    // warning.
    printOn(printer);
  });
}

bool TmainForm::printOn(QPrinter& printer) {
  QFont font = this->font();
  font.setPointSize(kPrintFontPointSize);
  try {
    common::ui::TablePrintJob job(printer, kPrintJobTitle, kPrintHeader, font);
    job.setTextLineWidth(kPrintTextLineWidth);
    // One table with an empty title. Any std::exception from constructing, printing or finishing
    // the job ends in the printer warning.
    job.print({common::TitledTable{{}, flows_->printTable()}});
    job.finish();
    return true;
  } catch (const std::exception&) {
    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(kPrinterProblem));
    return false;
  }
}

}  // namespace verozize::ui
