/*
 * Tmain is the main window: it loads the settings, places itself, and creates the database
 * lifecycle and the command objects for database settings, reports, add-ons, backup, online
 * services and trends, all sharing one session and one set of formats. The tab notebook is built
 * lazily: karta() makes it with placeholder pages, and ensureDataTabs() swaps in the real pages
 * when a database is first shown. Every tab change goes through onTabChanged(), which asks
 * decideTabEntry for the tab to show, the status text and the enabled edit commands. Commands run
 * through guarded(), which turns a std::exception into a message. Start-up questions wait for the
 * window's first paint, and further tab pages are built on later paints.
 */
#include "budget/mainwin/ui/mainwin.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "budget/addons/ui/addon_commands.h"
#include "budget/addons/ui/online_services.h"
#include "budget/analysis/ui/analysis_tabs.h"
#include "budget/assistants/ui/porada_dnia.h"
#include "budget/backup/ui/backup_commands.h"
#include "budget/data/settings.h"
#include "budget/import/ui/import_commands.h"
#include "budget/ledgers/ui/ledger_page.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/manual_help.h"
#include "budget/mainwin/ui/about.h"
#include "budget/mainwin/ui/compact_tabs.h"
#include "budget/mainwin/ui/database_commands.h"
#include "budget/mainwin/ui/main_menu_tab.h"
#include "budget/mainwin/ui/pdf_viewer.h"
#include "budget/mainwin/ui/qt_lifecycle_interaction.h"
#include "budget/mainwin/ui/qt_options_interaction.h"
#include "budget/mainwin/ui/window_memory.h"
#include "budget/notebook/ui/notebook_commands.h"
#include "budget/reports/ui/report_commands.h"
#include "budget/trends/ui/trend_commands.h"
#include "common/cp1250.h"
#include "common/date_text.h"
#include "common/ui/bold_font.h"
#include "common/ui/create_once.h"
#include "common/ui/guarded_application.h"
#include "common/ui/message_dialogs.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

constexpr const char* kCaption = "Grosiwo 6.0.6 Max    Kontrolowanie domowego budżetu";
// Its width, less kTabRowMargins, is also the room makeTabsCompact gets for the tab row.
constexpr QSize kInitialSize(790, 580);
// The notebook's frame and the window's margins around the tab row.
constexpr int kTabRowMargins = 12;

// One caption per notebook index, used again when replaceTabPage puts a real page where a
// placeholder was.
const char* const kTabCaptions[kMainTabCount] = {
    "Główne menu", "Bilans", "Stan budżetu", "Rozchód", "Przychód", "Długi / pożyczki",
    "Planowanie",  "ROR 1",  "ROR 2",        "ROR 3",   "Prognoza", "Wykresy",
};

// The deepest nesting of layouts in the window's pages.
constexpr int kLayoutDepth = 8;

// A tab's first showing changes size hints deep in its page. Each pass over
// the posted layout requests lays out one level and asks the level above,
// and the window would paint between two passes, then once more; running
// the passes at once lets it paint the tab once.
void settleLayouts() {
  // kLayoutDepth must be at least the deepest nesting, or the remaining levels are laid out after
  // a paint.
  for (int level = 0; level < kLayoutDepth; ++level) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
}

QLabel* plainLabel(const QString& text) {
  auto* label = new QLabel(text);
  // Plain text, so no line is ever read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// A welcome panel of plain-text lines; the line marked as the title is
// large and bold.
QWidget* welcomePanel(const char* name, const QStringList& lines, int titleLine = -1) {
  auto* panel = new QWidget;
  panel->setObjectName(name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(16, 16, 16, 16);
  for (int i = 0; i < lines.size(); ++i) {
    QLabel* label = plainLabel(lines.at(i));
    // The default titleLine of -1 matches no line; intro2_ passes 1 to make its second line the
    // title.
    if (i == titleLine) common::ui::makeBold(label, 28);
    layout->addWidget(label);
  }
  return panel;
}

}  // namespace

// formats_ reads setup_, not the moved-from setup argument, and falls back to systemClock_ when no
// clock is supplied.
Tmain::Tmain(TmainSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      formats_(setup_.clock ? *setup_.clock : systemClock_, setup_.separators) {
  setObjectName("Tmain");
  setWindowTitle(QString::fromUtf8(kCaption));
  // Every window and dialog of the program shows its icon; set here once, as
  // each decoding of the icon's four sizes costs a little of the start.
  QGuiApplication::setWindowIcon(programIcon());
  // Messages are made first: the lifecycle interaction and every command object below are given
  // them.
  messages_ = std::make_unique<common::ui::QtMessageDialogs>(this);
  interaction_ = std::make_unique<QtLifecycleInteraction>(this, *messages_);
  // The file choosers start in the open database's folder.
  const auto databaseFolder = [this] {
    // With no database open the empty folder is returned.
    return session_.databaseOpen ? session_.path.dir : std::string();
  };
  interaction_->setDatabaseFolder(databaseFolder);
  // A new database runs the same options dialogs as an open one, with the last argument true, and
  // counts as made only on OptionsOutcome::Ok; database_ is read when the callback runs, after it
  // is created below.
  interaction_->setNewDatabaseOptions([this] {
    return runDatabaseOptions(session_, formats_, database_->optionsInteraction(), true) ==
           OptionsOutcome::Ok;
  });
  // Settings are loaded before the lifecycle and the commands that take settings_; placeMainWindow
  // reports whether to open maximised, which showAtStart() uses.
  settings_.path = setup_.folders.settingsFile();
  settings_.values = loadSettings(settings_.path);
  openMaximised_ = placeMainWindow(this, settings_.path);
  lifecycle_ =
      std::make_unique<DatabaseLifecycle>(session_, formats_, *interaction_, *this, settings_);
  database_ = new DatabaseCommands(session_, formats_, *messages_, *lifecycle_, *this,
                                   [this] { openHelp(); }, this);
  reports_ = new ReportCommands(session_, formats_, *messages_, settings_,
                                settings_.values.config.printHeaderAddress,
                                setup_.folders.modulesDir, this);
  addons_ = new AddonCommands(settings_, setup_.folders, *messages_, this);
  backup_ = new BackupCommands(session_, formats_, settings_, *lifecycle_, *this, *messages_, this);
  online_ = new OnlineServices(settings_, setup_.folders, this);
  trends_ = new TrendCommands(session_, formats_, *messages_, setup_.folders.modulesDir, this);
  // recentDatabasesChanged() writes into recentActions_, so those actions must exist by then;
  // showDatabaseLook(false) then hides the database menus and disables their actions.
  buildMenus();
  buildToolbar();
  buildCentralArea();
  buildStatusBar();
  recentDatabasesChanged();
  setStatusText(noDatabaseStatusText());
  showDatabaseLook(false);
}

Tmain::~Tmain() = default;

common::MessageDialogs& Tmain::messages() { return *messages_; }

void Tmain::buildCentralArea() {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(2, 2, 2, 2);
  intro1_ = welcomePanel("intro1",
                         {"Aby rozpocząć pracę musisz stworzyć nową bazę danych lub otworzyć już "
                          "istniejącą. Kliknij odpowiednią ikonę powyżej"});
  intro2_ = welcomePanel(
      "intro2",
      {"Witamy w programie ", "Grosiwo", "Kontroluj Swój domowy budżet i zacznij oszczędzać!"}, 1);
  // The notebook is inserted later by karta() at index 1, between intro1_ and the stretch.
  layout->addWidget(intro1_);
  layout->addStretch();
  layout->addWidget(intro2_);
  setCentralWidget(central);
}

// Built at its first use: hidden until a database is shown, the notebook is
// not needed by a start without one. Its pages come with the first database
// shown (ensureDataTabs).
QTabWidget* Tmain::karta() {
  if (karta_) return karta_;
  karta_ = new QTabWidget;
  karta_->setObjectName("karta");
  karta_->setVisible(false);
  // The placeholders fix every tab index and caption before any real page exists.
  for (int tab = 0; tab < kMainTabCount; ++tab) karta_->addTab(new QWidget, kTabCaptions[tab]);
  makeTabsCompact(karta_, kInitialSize.width() - kTabRowMargins);
  connect(karta_, &QTabWidget::currentChanged, this, &Tmain::onTabChanged);
  // Between the welcome panels, where they leave room for it.
  static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(1, karta_, 1);
  return karta_;
}

// The tip of the day is created at its first use and kept.
TporadaDnia& Tmain::tipOfTheDay() {
  return common::ui::createOnce(poradaDnia_, setup_.folders.installedFile(kTipsFileName), settings_,
                                this);
}

void Tmain::ensureDataTabs() {
  // ledgerTabs_ marks that the pages were built, so later calls return at once.
  if (ledgerTabs_) return;
  enteringTab_ = true;  // swapping pages must not run the tab-entry handler
  mainMenuTab_ = new MainMenuTab(session_, formats_.decimalSeparator());
  replaceTabPage(kMainMenuTab, mainMenuTab_);
  connect(mainMenuTab_, &MainMenuTab::optionsRequested, this,
          [this] { guarded([this] { database_->openDatabaseOptions(); }); });
  connect(mainMenuTab_, &MainMenuTab::balanceRequested, this, [this] { showTab(kBalanceTab); });
  // A switch that failed on saving leaves the list on the period still loaded.
  connect(mainMenuTab_, &MainMenuTab::periodChosen, this, [this](int period) {
    // guarded() returns false on an exception; showDatabaseData() then resets the period list to
    // session_.currentPeriod.
    if (!guarded([this, period] { lifecycle_->switchPeriod(period); })) showDatabaseData();
  });
  buildAnalysisTabs();
  buildLedgerTabs();
  buildNotebook();
  // Cleared only after every page is in, so no placeholder swap runs the entry handler.
  enteringTab_ = false;
}

void Tmain::buildNotebook() {
  // The notebook takes the ledger tabs, so this must follow buildLedgerTabs(); the lifecycle then
  // gets its due reminders.
  notebook_ = new NotebookCommands(session_, formats_, *messages_, *ledgerTabs_, *reports_, this);
  connect(notebook_, &NotebookCommands::helpRequested, this, &Tmain::openHelp);
  lifecycle_->setDueReminders(&notebook_->dueReminders());
}

void Tmain::runNotebook(void (NotebookCommands::*command)()) {
  // Before the first database notebook_ is null and the command is skipped.
  if (notebook_) guarded([this, command] { (notebook_->*command)(); });
}

void Tmain::replaceTabPage(int index, QWidget* page) {
  QTabWidget* notebook = karta();
  // The placeholder is taken before removal and deleted last: removeTab only takes the page out of
  // the notebook. If the replaced tab was current, it is made current again after the insert.
  QWidget* placeholder = notebook->widget(index);
  const bool wasCurrent = notebook->currentIndex() == index;
  notebook->removeTab(index);
  notebook->insertTab(index, page, kTabCaptions[index]);
  if (wasCurrent) notebook->setCurrentIndex(index);
  delete placeholder;
}

void Tmain::buildAnalysisTabs() {
  analysisTabs_ = std::make_unique<AnalysisTabs>(session_, formats_, *messages_);
  // Each analysis tab index gets the page analysisTabs_ gives for it.
  for (const int tab : AnalysisTabs::kTabs) replaceTabPage(tab, analysisTabs_->tabPage(tab));
  connect(analysisTabs_.get(), &AnalysisTabs::helpRequested, this, &Tmain::openHelp);
  connect(analysisTabs_.get(), &AnalysisTabs::printRequested, this, [this](int tab) {
    guarded([this, tab] { reports_->openPrintPanel(printItemOfTab(tab)); });
  });
  connect(analysisTabs_.get(), &AnalysisTabs::periodComparisonRequested, this,
          [this] { guarded([this] { trends_->showComparison(); }); });
}

void Tmain::buildLedgerTabs() {
  ledgerTabs_ = std::make_unique<LedgerTabs>(session_, formats_, *messages_, this);
  for (const LedgerKind kind : kAllLedgers) {
    replaceTabPage(ledgerTabIndex(kind), ledgerTabs_->tabPage(kind));
  }
  connect(ledgerTabs_.get(), &LedgerTabs::undoStateChanged, this,
          [this](bool enabled, const QString& caption) {
            // The undo action takes the enabled state and caption the ledger tabs send.
            undoAction_->setEnabled(enabled);
            undoAction_->setText(caption);
          });
  connect(ledgerTabs_.get(), &LedgerTabs::showLedgerRequested, this,
          [this](LedgerKind kind) { showTab(ledgerTabIndex(kind)); });
  // Connected straight to database_, outside guarded().
  connect(ledgerTabs_.get(), &LedgerTabs::copyPlannedRequested, database_,
          &DatabaseCommands::copyPlannedExpenses);
  connect(ledgerTabs_.get(), &LedgerTabs::helpRequested, this, &Tmain::openHelp);
  // Print and ShoppingList are turned on here; ImportStatement only once import_ exists below.
  ledgerTabs_->setButtonEnabled(LedgerButton::Print, true);
  ledgerTabs_->setButtonEnabled(LedgerButton::ShoppingList, true);
  connect(
      ledgerTabs_.get(), &LedgerTabs::operationRequested, this,
      [this](LedgerKind kind, LedgerButton button) {
        // Print and import run through guarded(); the shopping list goes through runNotebook(),
        // which guards it too.
        if (button == LedgerButton::Print) {
          guarded([this, kind] { reports_->openPrintPanel(printItemOfTab(ledgerTabIndex(kind))); });
        }
        if (button == LedgerButton::ShoppingList) {
          runNotebook(&NotebookCommands::addPlannedToShoppingList);
        }
        if (button == LedgerButton::ImportStatement) {
          guarded([this, kind] { import_->importStatement(kind); });
        }
      });
  // import_ is created after the connection above, which reads it only when a button is clicked.
  import_ = new ImportCommands(session_, ledgerTabs_->editor(), formats_, *messages_,
                               setup_.folders.settingsFile(),
                               setup_.folders.installedFile(std::string(kBuiltInProfilesFolder)),
                               this);
  // Imported rows show at once in every ledger grid.
  connect(import_, &ImportCommands::rowsImported, this, &Tmain::refreshLedgerGrids);
  ledgerTabs_->setButtonEnabled(LedgerButton::ImportStatement, true);
}

void Tmain::buildStatusBar() {
  datePanel_ = new QLabel(toQt(common::todayText(formats_)));
  datePanel_->setObjectName("data");
  datePanel_->setAlignment(Qt::AlignCenter);
  datePanel_->setMinimumWidth(80);
  datePanel_->setFrameShape(QFrame::Panel);
  datePanel_->setFrameShadow(QFrame::Sunken);
  messagePanel_ = new QLabel;
  messagePanel_->setObjectName("komunikat");
  messagePanel_->setFrameShape(QFrame::Panel);
  messagePanel_->setFrameShadow(QFrame::Sunken);
  statusBar()->setObjectName("Stan");
  statusBar()->addWidget(datePanel_);
  // Stretch 1 gives the message panel the rest of the bar.
  statusBar()->addWidget(messagePanel_, 1);
}

void Tmain::showDatabaseLook(bool databaseOpen) {
  // The pages are built before the notebook is made visible.
  if (databaseOpen) ensureDataTabs();
  // The welcome panels go before the notebook comes: both at once would not
  // fit, and the window would grow.
  intro1_->setVisible(!databaseOpen);
  intro2_->setVisible(!databaseOpen);
  if (databaseOpen) {
    karta()->setVisible(true);
  } else if (karta_) {
    karta_->setVisible(false);
  }
  // Without a database the edit, view and tools menus are hidden entirely, while databaseActions_
  // stay visible but disabled.
  editMenu_->menuAction()->setVisible(databaseOpen);
  viewMenu_->menuAction()->setVisible(databaseOpen);
  toolsMenu_->menuAction()->setVisible(databaseOpen);
  for (QAction* action : databaseActions_) action->setEnabled(databaseOpen);
  if (!databaseOpen) {
    // The ledger and analysis objects are kept for the next database; only their background
    // building and the edit actions stop.
    trends_->databaseClosed();
    if (ledgerTabs_) ledgerTabs_->stopBuildingPages();
    if (analysisTabs_) analysisTabs_->stopBuildingTabs();
    for (QAction* action :
         {undoAction_, cutAction_, copyAction_, deleteAction_, selectAllAction_}) {
      action->setEnabled(false);
    }
  }
}

void Tmain::showMainMenuTab() { karta()->setCurrentIndex(kMainMenuTab); }

void Tmain::setStatusText(std::string_view text) {
  // Kept so a status tip can be replaced by it when the pointer leaves a control.
  statusText_ = toQt(text);
  messagePanel_->setText(statusText_);
}

void Tmain::showDatabaseData() {
  if (mainMenuTab_) mainMenuTab_->showDatabaseData();
}

void Tmain::refreshLedgerGrids() {
  if (ledgerTabs_) ledgerTabs_->refreshAll();
}

// Runs the entry handler again for the tab already shown, since setting the same index emits
// nothing.
void Tmain::refreshCurrentTab() { onTabChanged(karta()->currentIndex()); }

void Tmain::periodChanged() {
  // A newly loaded period has no undo step to offer.
  undoAction_->setEnabled(false);
  if (ledgerTabs_) ledgerTabs_->periodLoaded();
}

void Tmain::recentDatabasesChanged() {
  const auto& recent = settings_.values.config.recentDatabases;
  // Slot i shows entry i of the recent list, which must have at least as many entries as
  // recentActions_.
  for (std::size_t slot = 0; slot < recentActions_.size(); ++slot) {
    recentActions_[slot]->setText(QFile::decodeName(recentCaption(recent[slot]).c_str()));
  }
}

// The tab-entry handler: every tab change, "&Widok" entry and refresh runs
// it. Without a database it refuses every tab but the first.
void Tmain::onTabChanged(int index) {
  // enteringTab_ blocks the re-entry caused by setCurrentIndex below and by the page swaps in
  // ensureDataTabs().
  if (enteringTab_) return;
  enteringTab_ = true;
  const TabEntry entry = decideTabEntry(index, session_.databaseOpen);
  // The notebook moves to entry.activeTab while the guard is set, so this handler does not run a
  // second time.
  if (entry.activeTab != index) karta()->setCurrentIndex(entry.activeTab);
  enteringTab_ = false;
  // The refusal is shown after the guard is cleared.
  if (entry.refusal) messages_->showInfo(*entry.refusal, tabRefusalTitle());
  guarded([this, &entry] { applyTabEntry(entry); });
  // Runs after the entry, so the page's new size hints are laid out before it paints.
  settleLayouts();
}

void Tmain::applyTabEntry(const TabEntry& entry) {
  setStatusText(entry.statusText);
  cutAction_->setEnabled(entry.commands.cut);
  copyAction_->setEnabled(entry.commands.copy);
  deleteAction_->setEnabled(entry.commands.remove);
  selectAllAction_->setEnabled(entry.commands.selectAll);
  // An entry without an undo value leaves the undo action as the ledger tabs last set it.
  if (entry.commands.undo) undoAction_->setEnabled(*entry.commands.undo);
  // Without a database ledgerTabs_ and analysisTabs_ may not exist, so it stops here.
  if (!session_.databaseOpen) return;
  if (const auto kind = currentLedger()) ledgerTabs_->enterTab(*kind);
  analysisTabs_->enter(entry.view);
}

std::optional<LedgerKind> Tmain::currentLedger() const {
  // The ledger tabs come with the notebook's pages.
  if (!ledgerTabs_) return std::nullopt;
  const int index = karta_->currentIndex();
  if (index < kFirstLedgerTab || index > kLastLedgerTab) return std::nullopt;
  // The kind is the tab index less 2, so LedgerKind value k stands for tab k + 2.
  return static_cast<LedgerKind>(index - 2);
}

void Tmain::cutOnCurrentTab() {
  if (const auto kind = currentLedger()) ledgerTabs_->cut(*kind);
}

void Tmain::deleteOnCurrentTab() {
  if (const auto kind = currentLedger()) ledgerTabs_->deleteRows(*kind);
}

void Tmain::addRowOnCurrentTab() {
  if (const auto kind = currentLedger()) ledgerTabs_->addRow(*kind);
}

void Tmain::undoToggle() {
  if (ledgerTabs_) ledgerTabs_->undoToggle();
}

void Tmain::copyFromCurrentTab() {
  if (const auto kind = currentLedger()) {
    ledgerTabs_->copy(*kind);
  } else if (analysisTabs_) {
    analysisTabs_->copySelection(karta()->currentIndex());
  }
}

void Tmain::selectAllOnCurrentTab() {
  if (const auto kind = currentLedger()) {
    ledgerTabs_->selectAll(*kind);
  } else if (analysisTabs_) {
    analysisTabs_->selectAll(karta()->currentIndex());
  }
}

void Tmain::showTab(int index) {
  // Reselecting the shown tab would emit nothing, so it is refreshed directly.
  if (karta()->currentIndex() == index) {
    refreshCurrentTab();
  } else {
    karta()->setCurrentIndex(index);
  }
}

void Tmain::openRecent(int slot) {
  // slot must lie within the recent list; an empty entry marks an unused slot and does nothing.
  const std::string path = settings_.values.config.recentDatabases[static_cast<std::size_t>(slot)];
  if (path.empty()) return;
  lifecycle_->open(path);
}

void Tmain::clearRecentList() {
  // The cleared list is shown and saved at once.
  clearRecentDatabases(settings_.values.config);
  recentDatabasesChanged();
  settings_.save();
}

void Tmain::openHelp() {
  openManual(setup_.folders.installDir, openPdfInViewer, *messages_);
}

void Tmain::showAbout() {
  // A modal dialog on the stack, destroyed when exec() returns.
  TFabout about(this);
  about.exec();
}

// Only std::exception is caught; the false result lets callers restore state, as the periodChosen
// handler does.
bool Tmain::guarded(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    messages_->showInfo(common::ui::programErrorText(error.what()), common::ui::kProgramErrorTitle);
    return false;
  }
}

void Tmain::showAtStart() {
  if (openMaximised_) {
    showMaximized();
  } else {
    show();
  }
  // With a database on the command line the first-paint work runs straight away, and firstPaint_
  // then keeps event() from scheduling it again; otherwise event() schedules it after the first
  // paint.
  if (setup_.commandLineDatabase) runFirstPaint();
}

void Tmain::runFirstPaint() {
  // Runs once, whether from showAtStart() or from the timer.
  if (!firstPaint_) return;
  firstPaint_ = false;
  guarded([this] {
    // The window is not built when the option keeps it from showing anyway.
    lifecycle_->firstPaint(setup_.commandLineDatabase, [this] {
      // The tip of the day appears only when the setting asks for it, and only through the
      // lifecycle's callback.
      if (settings_.values.config.pokazujPoradeDnia) tipOfTheDay().showAtStartup();
    });
  });
}

bool Tmain::event(QEvent* event) {
  // The start-up questions come once the window has been painted.
  if (event->type() == QEvent::UpdateRequest && firstPaint_ && !firstPaintScheduled_) {
    // The base class handles the update first so the window paints; the zero-delay timer then runs
    // runFirstPaint() from the event loop, and the flag stops later updates from scheduling it
    // again.
    firstPaintScheduled_ = true;
    const bool handled = QMainWindow::event(event);
    QTimer::singleShot(0, this, &Tmain::runFirstPaint);
    return handled;
  }
  // Once the database has been painted, the tabs not shown yet are built
  // while nothing else is to be done.
  if (event->type() == QEvent::UpdateRequest && ledgerTabs_ && karta_->isVisible()) {
    // karta_ exists whenever ledgerTabs_ does, since ensureDataTabs() fills the notebook.
    const bool handled = QMainWindow::event(event);
    ledgerTabs_->buildPagesWhenIdle();
    analysisTabs_->buildTabsWhenIdle();
    return handled;
  }
  // Hints go to the second status panel; leaving a control brings back the
  // last message.
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // An empty tip means the pointer left a control, so the stored status text comes back;
    // returning true keeps QMainWindow from handling the tip itself.
    messagePanel_->setText(tip.isEmpty() ? statusText_ : tip);
    return true;
  }
  return QMainWindow::event(event);
}

void Tmain::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  // If prepareExit() throws, mayClose stays false and the window stays open.
  guarded([this, &mayClose] { mayClose = lifecycle_->prepareExit(); });
  if (mayClose) {
    // The geometry is saved only when closing goes ahead; a failure there is shown but does not
    // stop the close.
    guarded([this] { rememberMainWindow(this, settings_.path); });
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace budget::ui
