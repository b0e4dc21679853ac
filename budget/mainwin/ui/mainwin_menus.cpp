// Menus and toolbar of the main window. Only the "&Plik" menu has
// separators; the other menus list their entries without breaks.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "budget/addons/ui/addon_commands.h"
#include "budget/addons/ui/online_services.h"
#include "budget/assistants/ui/porada_dnia.h"
#include "budget/backup/ui/backup_commands.h"
#include "budget/import/ui/import_commands.h"
#include "budget/mainwin/ui/database_commands.h"
#include "budget/mainwin/ui/mainwin.h"
#include "budget/notebook/ui/notebook_commands.h"
#include "budget/reports/ui/report_commands.h"
#include "budget/trends/ui/trend_commands.h"

namespace budget::ui {
namespace {

// The program's own drawing of a toolbar button, at the toolbar's size (Qt
// adds the name@2x.png beside it on a screen that scales by more than one).
QIcon ownToolbarIcon(const char* name) {
  // Builds a Qt resource path from the bare name, e.g. "nowa_baza" gives
  // ":/icons/toolbar/nowa_baza.png"; the name is read as Latin-1, so the names in the button table
  // are plain ASCII.
  return QIcon(QStringLiteral(":/icons/toolbar/%1.png").arg(QLatin1String(name)));
}

// One entry of the View menu: its caption, its shortcut and the index of the notebook tab that
// showTab selects.
struct ViewEntry {
  const char* caption;
  QKeySequence shortcut;
  int tab;
};

}  // namespace

// The shortcut is set only when one is given. With needsDatabase the action is also recorded in
// databaseActions_, the list of actions that depend on an open database. The caller connects the
// returned action itself.
QAction* Tmain::addAction(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                          bool needsDatabase) {
  QAction* action = menu->addAction(caption);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (needsDatabase) databaseActions_.push_back(action);
  return action;
}

// Each builder appends its menu to the menu bar, so this order is the order of the menus on
// screen; buildHelpMenus dereferences addons_, which must already be set.
void Tmain::buildMenus() {
  buildFileMenu();
  buildEditMenu();
  buildViewMenu();
  buildToolsMenu();
  buildHelpMenus();
}

// Each file command runs through guarded, so an exception from the lifecycle or the backup
// commands goes to the program-wide handler and the slot still returns normally.
void Tmain::buildFileMenu() {
  QMenu* file = menuBar()->addMenu("&Plik");
  connect(addAction(file, "&Nowy", QKeySequence("Ctrl+N")), &QAction::triggered, this,
          [this] { guarded([this] { lifecycle_->create(); }); });
  connect(addAction(file, "&Otwórz...", QKeySequence("Ctrl+O")), &QAction::triggered, this,
          [this] { guarded([this] { lifecycle_->open(); }); });
  // The submenu gets one action per recent slot, each with an empty caption at first. Every lambda
  // captures its own slot by value, so the third action calls openRecent(2).
  QMenu* recent = file->addMenu("Ostatnio otwierane");
  for (int slot = 0; slot < kRecentDatabaseCount; ++slot) {
    recentActions_[static_cast<std::size_t>(slot)] = recent->addAction(QString());
    connect(recentActions_[static_cast<std::size_t>(slot)], &QAction::triggered, this,
            [this, slot] { guarded([this, slot] { openRecent(slot); }); });
  }
  recent->addSeparator();
  connect(recent->addAction("Wyczyść listę"), &QAction::triggered, this,
          [this] { guarded([this] { clearRecentList(); }); });
  // Save, Save as and Close base pass true as the last argument, so they join databaseActions_ and
  // depend on an open database.
  connect(addAction(file, "&Zapisz", QKeySequence("Ctrl+S"), true), &QAction::triggered, this,
          [this] { guarded([this] { lifecycle_->save(); }); });
  connect(addAction(file, "Z&apisz jako...", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { lifecycle_->saveAs(); }); });
  connect(addAction(file, "Z&amknij bazę", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { lifecycle_->close(); }); });
  file->addSeparator();
  connect(addAction(file, "Archiwizacja danych", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { backup_->backup(); }); });
  // Restoring a backup and the program options need no database, so they are left out of
  // databaseActions_.
  connect(addAction(file, "Odtwórz z kopii zapasowej"), &QAction::triggered, this,
          [this] { guarded([this] { backup_->restore(); }); });
  file->addSeparator();
  connect(addAction(file, "Opcje programu Grosiwo"), &QAction::triggered, this,
          [this] { guarded([this] { backup_->programOptions(); }); });
  connect(addAction(file, "Op&cje bazy", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { database_->openDatabaseOptions(); }); });
  file->addSeparator();
  connect(addAction(file, "Zablokuj program"), &QAction::triggered, this,
          [this] { guarded([this] { backup_->lock(); }); });
  connect(addAction(file, "&Drukuj", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { reports_->openPrintPanel(); }); });
  file->addSeparator();
  // Quit goes through QWidget::close, so it passes through the window's closeEvent rather than
  // ending the application directly; setShortcuts replaces the shortcut list, so both keys trigger
  // it.
  QAction* quit = addAction(file, "Za&kończ");
  // Ctrl+Q as on the rest of the Linux desktop, beside the Alt+F4 of the menu.
  quit->setShortcuts({QKeySequence("Alt+F4"), QKeySequence("Ctrl+Q")});
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void Tmain::buildEditMenu() {
  editMenu_ = menuBar()->addMenu("&Edycja");
  // Undo starts disabled and is not in databaseActions_, so opening a database alone does not
  // enable it.
  undoAction_ = addAction(editMenu_, "&Cofnij", QKeySequence("Ctrl+Z"));
  undoAction_->setEnabled(false);
  connect(undoAction_, &QAction::triggered, this, [this] { guarded([this] { undoToggle(); }); });
  editMenu_->addSeparator();
  // None of the edit actions is registered as a database action. Copy and Select all are connected
  // directly, without guarded, so an exception from them is not caught by the handler.
  cutAction_ = addAction(editMenu_, "&Wytnij", QKeySequence("Ctrl+X"));
  copyAction_ = addAction(editMenu_, "&Kopiuj", QKeySequence("Ctrl+C"));
  deleteAction_ = addAction(editMenu_, "&Usuń", QKeySequence(Qt::Key_Delete));
  editMenu_->addSeparator();
  selectAllAction_ = addAction(editMenu_, "Zaznacz wszystko", QKeySequence("Ctrl+A"));
  connect(cutAction_, &QAction::triggered, this,
          [this] { guarded([this] { cutOnCurrentTab(); }); });
  connect(copyAction_, &QAction::triggered, this, &Tmain::copyFromCurrentTab);
  connect(deleteAction_, &QAction::triggered, this,
          [this] { guarded([this] { deleteOnCurrentTab(); }); });
  connect(selectAllAction_, &QAction::triggered, this, &Tmain::selectAllOnCurrentTab);
  // Insert adds a row on the current ledger tab; the entry itself is hidden
  // but its shortcut works while the window has a database.
  QAction* insert = new QAction("Dopisz", this);
  insert->setShortcut(QKeySequence(Qt::Key_Insert));
  QWidget::addAction(insert);
  connect(insert, &QAction::triggered, this, [this] { guarded([this] { addRowOnCurrentTab(); }); });
  databaseActions_.push_back(insert);
}

void Tmain::buildViewMenu() {
  viewMenu_ = menuBar()->addMenu("&Widok");
  // The main menu entry is the one View entry outside databaseActions_, so Ctrl+F1 works without a
  // database. karta() builds the notebook at its first use, and the status text changes only while
  // a database is open.
  connect(addAction(viewMenu_, "Główne menu", QKeySequence("Ctrl+F1")), &QAction::triggered, this,
          [this] {
            karta()->setCurrentIndex(kMainMenuTab);
            if (session_.databaseOpen) setStatusText(mainMenuViewStatusText());
          });
  // Tab indices run from 1 to 11 after the main menu tab. F9 and F10 go to Prognoza and Wykresy,
  // so ROR 2 and ROR 3 take F11 and F12.
  const ViewEntry entries[] = {
      {"Bilans", QKeySequence("Ctrl+F2"), 1},
      {"Stan konta", QKeySequence("Ctrl+F3"), 2},
      {"Rozchód", QKeySequence("Ctrl+F4"), 3},
      {"Przychód", QKeySequence("Ctrl+F5"), 4},
      {"Długi / pożyczki", QKeySequence("Ctrl+F6"), 5},
      {"Planowanie", QKeySequence("Ctrl+F7"), 6},
      {"ROR 1", QKeySequence("Ctrl+F8"), 7},
      {"ROR 2", QKeySequence("Ctrl+F11"), 8},
      {"ROR 3", QKeySequence("Ctrl+F12"), 9},
      {"Prognoza", QKeySequence("Ctrl+F9"), 10},
      {"Wykresy", QKeySequence("Ctrl+F10"), 11},
  };
  // The tab index is copied into a local int so that each lambda captures a value of its own,
  // independent of the local array that ends with this function.
  for (const ViewEntry& entry : entries) {
    const int tab = entry.tab;
    connect(addAction(viewMenu_, entry.caption, entry.shortcut, true), &QAction::triggered, this,
            [this, tab] { showTab(tab); });
  }
}

void Tmain::buildToolsMenu() {
  toolsMenu_ = menuBar()->addMenu("&Narzędzia");
  // The notebook commands pass a member pointer to runNotebook, which calls it on the notebook
  // commands under the error handler.
  connect(addAction(toolsMenu_, "Pokaż listę zakupów", QKeySequence("Shift+Ctrl+F1"), true),
          &QAction::triggered, this, [this] { runNotebook(&NotebookCommands::showShoppingList); });
  connect(addAction(toolsMenu_, "Edytuj listę zakupów", QKeySequence("Shift+Ctrl+F2"), true),
          &QAction::triggered, this, [this] { runNotebook(&NotebookCommands::editShoppingList); });
  connect(addAction(toolsMenu_, "Edytuj notatki", QKeySequence("Shift+Ctrl+F3"), true),
          &QAction::triggered, this, [this] { runNotebook(&NotebookCommands::editNotes); });
  connect(addAction(toolsMenu_, "Zmień nazwy grup wydatków", QKeySequence("Shift+Ctrl+F4"), true),
          &QAction::triggered, this, [this] { guarded([this] { database_->editGroupNames(); }); });
  connect(addAction(toolsMenu_, "Eksportuj grupy wydatków", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { database_->exportGroups(); }); });
  connect(addAction(toolsMenu_, "Importuj grupy wydatków", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { database_->importGroups(); }); });
  connect(
      addAction(toolsMenu_, "Edytuj słownik opisów operacji", QKeySequence("Shift+Ctrl+F5"), true),
      &QAction::triggered, this, [this] { guarded([this] { database_->editDictionary(); }); });
  // The bank-statement import gets the current tab index and runs only when import_ is set;
  // otherwise the entry does nothing.
  connect(addAction(toolsMenu_, "Import wyciągu bankowego", {}, true), &QAction::triggered, this,
          [this] {
            if (import_) guarded([this] { import_->importFromMenu(karta()->currentIndex()); });
          });
  connect(addAction(toolsMenu_, "Eksportuj dane jako tekst (*.txt)", {}, true), &QAction::triggered,
          this, [this] { guarded([this] { reports_->exportText(); }); });
  connect(addAction(toolsMenu_, "Eksportuj dane jako MS Excel (*.csv)", {}, true),
          &QAction::triggered, this, [this] { guarded([this] { reports_->exportCsv(); }); });
  connect(addAction(toolsMenu_, "Porównanie okresów", {}, true), &QAction::triggered, this,
          [this] { guarded([this] { trends_->showComparison(); }); });
}

// addons_->buildMenu fills the Dodatki menu and returns the action that installs an addon. Help
// and About are connected directly, without guarded.
void Tmain::buildHelpMenus() {
  connect(addons_->buildMenu(menuBar()->addMenu("&Dodatki")), &QAction::triggered, this,
          [this] { guarded([this] { addons_->installAddon(); }); });
  QMenu* help = menuBar()->addMenu("Pomo&c");
  connect(addAction(help, "&Pomoc", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
          &Tmain::openHelp);
  connect(addAction(help, "Porada dnia"), &QAction::triggered, this,
          [this] { guarded([this] { tipOfTheDay().showTipOfTheDay(); }); });
  connect(addAction(help, "Sprawdź aktualizację programu"), &QAction::triggered, this,
          [this] { guarded([this] { online_->checkForUpdates(); }); });
  connect(addAction(help, "Pokaż najświeższe wiadomości"), &QAction::triggered, this,
          [this] { guarded([this] { online_->showNews(); }); });
  connect(addAction(help, "O prog&ramie"), &QAction::triggered, this, &Tmain::showAbout);
}

void Tmain::buildToolbar() {
  // The object name gives the toolbar a stable identity, which QMainWindow::saveState needs to
  // store it; the toolbar cannot be moved.
  QToolBar* bar = addToolBar("Pasek narzędzi");
  bar->setObjectName("pasek");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  struct Button {
    const char* name;
    const char* hint;
    const char* themeIcon;
    const char* ownIcon;
    bool needsDatabase;
  };
  // A row of null pointers stands for a separator. needsDatabase puts a button in
  // databaseActions_, and the object names are what connectButton looks up below, so each must be
  // unique and match.
  const Button buttons[] = {
      {"b1", "Nowa baza", "document-new", "nowa_baza", false},
      {"b2", "Otwórz bazę", "document-open", "otworz_baze", false},
      {"b3", "Zapisz bazę", "document-save", "zapisz_baze", true},
      {"b4", "Zamknij bazę", "document-close", "zamknij_baze", true},
      {"b6", "Zablokuj program", "system-lock-screen", "zablokuj", true},
      {nullptr, nullptr, nullptr, nullptr, false},
      {"b5", "Opcje bazy", "document-properties", "opcje_bazy", true},
      {"b7", "Edycja nazw grup wydatków", "format-justify-fill", "grupy", true},
      {"ToolButton3", "Słownik opisów operacji", "accessories-dictionary", "slownik", true},
      {nullptr, nullptr, nullptr, nullptr, false},
      {"b8", "Rejestr liczników", "utilities-system-monitor", "liczniki", false},
      {"b9", "Lista zakupów", "view-list-text", "lista_zakupow", true},
      {"b10", "Notatnik", "accessories-text-editor", "notatnik", true},
      {"ToolButton2", "Kalkulator", "accessories-calculator", "kalkulator", false},
      {nullptr, nullptr, nullptr, nullptr, false},
      {"b12", "Drukowanie", "document-print", "drukowanie", true},
      {"b11", "Pomoc", "help-contents", "pomoc", false},
  };
  // Without a desktop's theme Qt names "hicolor", the theme of last resort
  // that only holds the icons applications install for themselves: it never
  // has these, and looking through it cost about 4 ms at every start.
  const QString theme = QIcon::themeName();
  // An empty theme name or "hicolor" skips the theme lookup, so on such a desktop every button
  // takes the program's own icon.
  const bool themeMayHaveIcons = !theme.isEmpty() && theme != QLatin1String("hicolor");
  for (const Button& button : buttons) {
    // A null name marks a separator row; it creates no action and is never connected.
    if (!button.name) {
      bar->addSeparator();
      continue;
    }
    // The desktop's icon theme first; otherwise the program's own drawing,
    // so that every button keeps an icon of its own on any desktop.
    const QIcon icon = themeMayHaveIcons && QIcon::hasThemeIcon(button.themeIcon)
                           ? QIcon::fromTheme(button.themeIcon)
                           : ownToolbarIcon(button.ownIcon);
    // The hint serves as the button's text, its tooltip and its status-bar tip.
    QAction* action = bar->addAction(icon, button.hint);
    action->setObjectName(button.name);
    action->setToolTip(button.hint);
    action->setStatusTip(button.hint);
    if (button.needsDatabase) databaseActions_.push_back(action);
  }
  // Finds the action by object name among the toolbar's children; the names passed here have to
  // match the button table, since findChild returns null for a name it does not find.
  const auto connectButton = [&](const char* name, auto slot) {
    connect(bar->findChild<QAction*>(name), &QAction::triggered, this, slot);
  };
  connectButton("b1", [this] { guarded([this] { lifecycle_->create(); }); });
  connectButton("b2", [this] { guarded([this] { lifecycle_->open(); }); });
  connectButton("b3", [this] { guarded([this] { lifecycle_->save(); }); });
  connectButton("b4", [this] { guarded([this] { lifecycle_->close(); }); });
  connectButton("b6", [this] { guarded([this] { backup_->lock(); }); });
  connectButton("b5", [this] { guarded([this] { database_->openDatabaseOptions(); }); });
  connectButton("b7", [this] { guarded([this] { database_->editGroupNames(); }); });
  connectButton("ToolButton3", [this] { guarded([this] { database_->editDictionary(); }); });
  // The counter register and the calculator call addons_ directly, without guarded, and need no
  // database; b8 passes 0 to startTool.
  connectButton("b8", [this] { addons_->startTool(0); });
  connectButton("ToolButton2", [this] { addons_->startCalculator(); });
  connectButton("b9", [this] { runNotebook(&NotebookCommands::editShoppingList); });
  connectButton("b10", [this] { runNotebook(&NotebookCommands::editNotes); });
  connectButton("b11", [this] { openHelp(); });
  connectButton("b12", [this] { guarded([this] { reports_->openPrintPanel(); }); });
}

}  // namespace budget::ui
