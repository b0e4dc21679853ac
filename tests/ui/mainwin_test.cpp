// Smoke tests of the main window under the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/settings.h"
#include "budget/mainwin/ui/mainwin.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

// Answers the next modal message dialog: records its text and presses the
// named button.
void answerNextDialog(QString* seenText, const char* button) {
  // The zero-delay timer runs once an event loop spins, which here means inside the exec loop of
  // the modal dialog that the caller opens next, so this must be armed before that call; if no
  // modal widget is active when it fires, it does nothing and any later dialog stays open.
  QTimer::singleShot(0, [seenText, button] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    // The text is read before the click because the click closes the dialog; a dialog without a
    // "komunikat" label leaves seenText as it was.
    if (auto* text = dialog->findChild<QLabel*>("komunikat")) *seenText = text->text();
    if (auto* press = dialog->findChild<QPushButton*>(button)) press->click();
  });
}

// Answers the modal dialogs as they come, one button each, recording texts.
void answerDialogs(QStringList buttons, QStringList* seenTexts) {
  // An empty list ends the chain: each dialog takes one button off the front.
  if (buttons.isEmpty()) return;
  // The 10 ms delay gives the dialog time to open; the list is captured by value, and the lambda
  // is mutable so that takeFirst works on its own copy.
  QTimer::singleShot(10, [buttons, seenTexts]() mutable {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      // No dialog yet: re-arm with the same buttons, polling every 10 ms until one appears.
      answerDialogs(buttons, seenTexts);
      return;
    }
    if (auto* text = dialog->findChild<QLabel*>("komunikat")) *seenTexts << text->text();
    const QString button = buttons.takeFirst();
    // The next timer is armed before the click, so a dialog that the click opens finds it pending
    // inside its own exec loop. For {"tak", "ok"}, the first dialog gets "tak" and the "ok" timer
    // is already queued when the second dialog starts.
    answerDialogs(buttons, seenTexts);
    if (auto* press = dialog->findChild<QPushButton*>(button)) press->click();
  });
}

// A database of two periods on disk; returns its header path.
std::string writeTwoPeriodDatabase(const std::string& dir) {
  using namespace budget;
  // dir must end with a separator, since the name is appended as is: "/tmp/x/" gives
  // "/tmp/x/dom.gwb".
  const std::string header = dir + "dom.gwb";
  const DatabasePath path = splitDatabasePath(header);
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = "Jan";
  db->periodCount = 2;
  resetGroupNames(db->groupNames);
  // One empty PeriodData is written for both periods; they differ only in their names, "okres 1"
  // and "okres 2".
  const auto empty = std::make_unique<PeriodData>();
  for (int p = 1; p <= 2; ++p) {
    db->periodEntry(p).dates = "01-01-2011brak";
    db->periodEntry(p).name = "okres " + std::to_string(p);
    writePeriodFile(periodFilePath(path, p), *empty);
  }
  writeHeader(header, *db);
  return header;
}

// Stands in for the desktop's file opener.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // The URLs received, in order.
  QList<QUrl> opened;

 public slots:
  // setUrlHandler finds this by its name "open" as a string, so it must stay a slot with that name
  // and a QUrl parameter.
  void open(const QUrl& url) { opened << url; }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // dir_ lives as long as the test object, so files from one test stay for the next; init removes
  // only grosiwo.ini.
  testing_support::TempDir dir_;
  testing_support::FixedClock clock_;

  // All four folders point into the temporary folder, so the settings file and the manual are
  // looked for there; the clock is clock_, not the system time.
  budget::ui::TmainSetup setup() {
    budget::ui::TmainSetup setup;
    setup.folders = {dir_.path(), dir_.path(), dir_.path(), dir_.path()};
    setup.clock = &clock_;
    return setup;
  }

  // A menu's entries in order, "-" for a separator, each with its shortcut.
  static QStringList entries(const budget::ui::Tmain& window, const QString& title) {
    // Every QMenu with that title is scanned, so same-titled menus would run together. Only the
    // primary shortcut is shown, e.g. "&Nowy Ctrl+N"; further shortcuts must be checked apart.
    QStringList list;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
      if (menu->title() != title) continue;
      for (QAction* action : menu->actions()) {
        QString entry = action->isSeparator() ? QString("-") : action->text();
        if (!action->shortcut().isEmpty()) entry += " " + action->shortcut().toString();
        list << entry;
      }
    }
    return list;
  }

  // Only top-level menus whose bar action is visible.
  static QStringList visibleMenus(const budget::ui::Tmain& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
      if (action->isVisible()) titles << action->text();
    }
    return titles;
  }

 private slots:
  // Every test starts without a settings file.
  void init() { std::filesystem::remove(dir_.path() / "grosiwo.ini"); }

  void withoutDatabaseTheDataMenusAreHidden() {
    budget::ui::Tmain window(setup());
    QCOMPARE(visibleMenus(window), (QStringList{"&Plik", "&Dodatki", "Pomo&c"}));
    QVERIFY(window.findChild<QWidget*>("intro1")->isVisibleTo(&window));
    // The notebook, hidden without a database, is not even built yet.
    QVERIFY(!window.findChild<QTabWidget*>("karta"));
  }

  void menusHoldTheirEntriesSeparatorsAndShortcuts() {
    budget::ui::Tmain window(setup());
    QCOMPARE(
        entries(window, "&Plik"),
        (QStringList{"&Nowy Ctrl+N", "&Otwórz... Ctrl+O", "Ostatnio otwierane", "&Zapisz Ctrl+S",
                     "Z&apisz jako...", "Z&amknij bazę", "-", "Archiwizacja danych",
                     "Odtwórz z kopii zapasowej", "-", "Opcje programu Grosiwo", "Op&cje bazy", "-",
                     "Zablokuj program", "&Drukuj", "-", "Za&kończ Alt+F4"}));
    // If several actions share the text, the last one found is kept.
    QAction* quit = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->text() == "Za&kończ") quit = action;
    }
    // Ctrl+Q is an extra shortcut, so entries() shows only Alt+F4.
    QVERIFY(quit && quit->shortcuts().contains(QKeySequence("Ctrl+Q")));
    QCOMPARE(entries(window, "&Edycja"),
             (QStringList{"&Cofnij Ctrl+Z", "-", "&Wytnij Ctrl+X", "&Kopiuj Ctrl+C", "&Usuń Del",
                          "-", "Zaznacz wszystko Ctrl+A"}));
    QCOMPARE(
        entries(window, "&Narzędzia"),
        (QStringList{"Pokaż listę zakupów Ctrl+Shift+F1", "Edytuj listę zakupów Ctrl+Shift+F2",
                     "Edytuj notatki Ctrl+Shift+F3", "Zmień nazwy grup wydatków Ctrl+Shift+F4",
                     "Eksportuj grupy wydatków", "Importuj grupy wydatków",
                     "Edytuj słownik opisów operacji Ctrl+Shift+F5", "Import wyciągu bankowego",
                     "Eksportuj dane jako tekst (*.txt)", "Eksportuj dane jako MS Excel (*.csv)",
                     "Porównanie okresów"}));
    QCOMPARE(entries(window, "Pomo&c"),
             (QStringList{"&Pomoc F1", "Porada dnia", "Sprawdź aktualizację programu",
                          "Pokaż najświeższe wiadomości", "O prog&ramie"}));
  }

  void recentMenuShowsThePathsAndIsCleared() {
    {
      // The QFile is in its own scope so it is closed and flushed before Tmain reads it.
      QFile ini(QString::fromStdString((dir_.path() / "grosiwo.ini").string()));
      QVERIFY(ini.open(QIODevice::WriteOnly));
      ini.write("[REOPEN]\r\nF1=/dane/dom.gwb\r\nF3=/dane/stara.gwb\r\n");
    }
    budget::ui::Tmain window(setup());
    const QString empty = "--- puste ---";
    // Each key fills its own slot: F1 goes to the first, F3 to the third, and the other three of
    // the five show the placeholder.
    QCOMPARE(entries(window, "Ostatnio otwierane"),
             (QStringList{"/dane/dom.gwb", empty, "/dane/stara.gwb", empty, empty, "-",
                          "Wyczyść listę"}));
    QAction* clear = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->text() == "Wyczyść listę") clear = action;
    }
    QVERIFY(clear);
    clear->trigger();
    QCOMPARE(entries(window, "Ostatnio otwierane"),
             (QStringList{empty, empty, empty, empty, empty, "-", "Wyczyść listę"}));
    // Clearing also writes the file: slots 0 and 2, which held F1 and F3, are now empty on disk.
    const auto saved = budget::loadSettings(dir_.path() / "grosiwo.ini");
    QVERIFY(saved.config.recentDatabases[0].empty());
    QVERIFY(saved.config.recentDatabases[2].empty());
  }

  void failedSwitchKeepsTheLoadedPeriodSelected() {
    budget::ui::Tmain window(setup());
    // The combo box index is the period number less one, so period 2 shows as index 1.
    window.lifecycle().open(writeTwoPeriodDatabase(dir_.dir()));
    QVERIFY(window.session().databaseOpen);
    auto* list = window.findChild<QComboBox*>("biezacyokres");
    QCOMPARE(list->currentIndex(), 1);
    // With the period marked modified, switching first tries to save it.
    window.session().periodModified = true;
    std::filesystem::remove(dir_.dir() + "dom.1");
    std::filesystem::create_directory(dir_.dir() + "dom.1");  // the period cannot be saved
    QStringList texts;
    // Two dialogs are expected: the question, answered "tak", then the error, answered "ok".
    answerDialogs({"tak", "ok"}, &texts);
    // The switch runs synchronously; both dialogs are answered inside their exec loops, so texts
    // is full when this returns.
    list->setCurrentIndex(0);
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(1).startsWith("Błąd programu. Oryginalny komunikat: "));
    QCOMPARE(window.session().currentPeriod, 2);
    QCOMPARE(list->currentIndex(), 1);
  }

  void everyPrintEntryOpensTheOnePrintPanel() {
    // A subfolder of its own keeps this dom.gwb apart from other tests' databases in the shared
    // folder.
    const std::string folder = dir_.dir() + "druk/";
    std::filesystem::create_directories(folder);
    budget::ui::Tmain window(setup());
    window.lifecycle().open(writeTwoPeriodDatabase(folder));
    auto* karta = window.findChild<QTabWidget*>("karta");
    QDialog* first = nullptr;
    // Each entry must open the very same dialog object as the first one; a QCOMPARE failing inside
    // the lambda returns only from the lambda.
    const auto expectPanel = [&](const std::function<void()>& action) {
      testing_support::answerModalDialog(
          "Tdrukuj",
          [&](QDialog* panel) {
            if (!first) first = panel;
            QCOMPARE(panel, first);
          },
          action);
    };
    int entries = 0;
    for (QAction* action : window.findChildren<QAction*>()) {
      // Menu actions are matched by text and the toolbar's by object name "b12"; exactly two are
      // expected.
      if (action->text() == "&Drukuj" || action->objectName() == "b12") {
        QVERIFY(action->isEnabled());
        expectPanel([action] { action->trigger(); });
        ++entries;
      }
    }
    QCOMPARE(entries, 2);
    // Each of these ledger tabs carries its own "drukuj" button, and all must reach the same
    // panel.
    for (const int tab : {1, 3, 9}) {
      karta->setCurrentIndex(tab);  // a ledger's page is built when its tab is first entered
      auto* button = karta->widget(tab)->findChild<QPushButton*>("drukuj");
      QVERIFY(button && button->isEnabled());
      expectPanel([button] { button->click(); });
    }
    // The ROR tabs' "Import wyciągu" is wired too: it opens the statement chooser.
    auto* import = karta->widget(9)->findChild<QPushButton*>("importWyciagu");
    QVERIFY(import && import->isEnabled());
    bool chooserShown = false;
    // Queued before the click so it runs inside the file dialog's exec loop; rejecting closes it
    // so that click() returns.
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      chooserShown = chooser != nullptr;
      if (chooser) chooser->reject();
    });
    import->click();
    QVERIFY(chooserShown);
  }

  // The first entry of "Wykresy" in a run sets its choices to today and the
  // year chart; a later entry leaves what the user chose.
  void chartsTabIsSetUpOnItsFirstEntry() {
    const std::string folder = dir_.dir() + "wykresy/";
    std::filesystem::create_directories(folder);
    budget::ui::Tmain window(setup());
    window.lifecycle().open(writeTwoPeriodDatabase(folder));
    auto* karta = window.findChild<QTabWidget*>("karta");
    karta->setCurrentIndex(11);  // the tab is built at its first entry
    QVERIFY(karta->widget(11)->findChild<QRadioButton*>("rok")->isChecked());
    // The month comes from clock_, not from the system date.
    QCOMPARE(karta->widget(11)->findChild<QLineEdit*>("mc")->text(), QString("03-2011"));
    karta->widget(11)->findChild<QRadioButton*>("bilansw")->click();
    // Leaving the tab and coming back must keep the user's choice rather than set it up again.
    karta->setCurrentIndex(0);
    karta->setCurrentIndex(11);
    QVERIFY(karta->widget(11)->findChild<QRadioButton*>("bilansw")->isChecked());
  }

  // The first action with exactly this text, or null; callers dereference it unchecked.
  static QAction* action(const budget::ui::Tmain& window, const QString& text) {
    for (QAction* candidate : window.findChildren<QAction*>()) {
      if (candidate->text() == text) return candidate;
    }
    return nullptr;
  }

  // Only opening or closing a database, or loading a period, clears the undo.
  void databaseOptionsLeaveTheUndoAlone() {
    const std::string folder = dir_.dir() + "cofnij/";
    std::filesystem::create_directories(folder);
    budget::ui::Tmain window(setup());
    window.lifecycle().open(writeTwoPeriodDatabase(folder));
    window.findChild<QTabWidget*>("karta")->setCurrentIndex(4);  // "Przychód"
    // Value 5 is entered and the dialog accepted, which leaves one step to undo.
    testing_support::answerModalDialog(
        "Tedycjaprzychod",
        [](QDialog* dialog) {
          dialog->findChild<QLineEdit*>("wartosc")->setText("5");
          dialog->accept();
        },
        [&] { action(window, "Dopisz")->trigger(); });
    QAction* undo = action(window, "&Cofnij");
    QVERIFY(undo->isEnabled());
    // Rejecting the options dialog must leave both the undo and the current tab untouched.
    testing_support::answerModalDialog(
        "Topcjebazy", [](QDialog* dialog) { dialog->reject(); },
        [&] { action(window, "Op&cje bazy")->trigger(); });
    QVERIFY(undo->isEnabled());
    QCOMPARE(window.findChild<QTabWidget*>("karta")->currentIndex(), 4);
  }

  // Not the process's working folder: the open database's folder, or home.
  void fileChoosersStartInTheDatabaseFolder() {
    const std::string folder = dir_.dir() + "wybor/";
    std::filesystem::create_directories(folder);
    budget::ui::Tmain window(setup());
    // The timer reads the chooser inside its exec loop and rejects it. It returns the folder only
    // when the last filter is the all-files one, otherwise the joined filters, so a wrong filter
    // set fails the compare visibly. A failing QVERIFY there returns only from the inner lambda.
    const auto chooserOf = [&](const QString& entry) -> QString {
      QString directory;
      QStringList filters;
      QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        directory = chooser->directory().absolutePath();
        filters = chooser->nameFilters();
        chooser->reject();
      });
      action(window, entry)->trigger();
      return filters.last().startsWith("Wszystkie pliki") && filters.last().endsWith("(*)")
                 ? directory
                 : filters.join("|");
    };
    // With no database open the chooser starts in the home folder.
    QCOMPARE(chooserOf("&Otwórz..."), QDir::homePath());
    window.lifecycle().open(writeTwoPeriodDatabase(folder));
    QCOMPARE(chooserOf("&Otwórz..."), QDir(QString::fromStdString(folder)).absolutePath());
    QCOMPARE(chooserOf("Z&apisz jako..."), QDir(QString::fromStdString(folder)).absolutePath());
  }

  // Without an icon theme every toolbar button still shows an icon of its
  // own, and the window carries the program's icon.
  void toolbarButtonsHaveIconsOfTheirOwn() {
    budget::ui::Tmain window(setup());
    QVERIFY(!window.windowIcon().isNull());
    QList<QImage> drawn;
    // Each non-separator action of "pasek" must draw a non-null 24×24 pixmap that differs from
    // every earlier one; QImage equality compares pixels, so two buttons sharing artwork fail.
    for (QAction* button : window.findChild<QToolBar*>("pasek")->actions()) {
      if (button->isSeparator()) continue;
      const QImage image = button->icon().pixmap(24, 24).toImage();
      QVERIFY2(!image.isNull(), qPrintable(button->objectName()));
      QVERIFY2(!drawn.contains(image), qPrintable(button->objectName()));
      drawn << image;
    }
    QCOMPARE(drawn.size(), 14);
  }

  void databaseLookKeepsTheWindowSize() {
    // The settings are written before Tmain is built so that its constructor reads them; F1 names
    // a database that does not exist.
    std::ofstream(dir_.path() / "grosiwo.ini")
        << "[OPTIONS]\r\npytajOostatniaBaze=0\r\nPokazujPoradeDnia=0\r\n"
           "[REOPEN]\r\nF1=/nie/ma.gwb\r\n";
    budget::ui::Tmain window(setup());
    window.show();
    QApplication::processEvents();
    window.showDatabaseLook(true);
    QApplication::processEvents();
    // The size must stay 790×580 after switching to the database look.
    QCOMPARE(window.size(), QSize(790, 580));
  }

  // Closing the program keeps the window's size, place and maximised state
  // for the next start.
  void windowReopensAsItWasLeft() {
    std::ofstream(dir_.path() / "grosiwo.ini")
        << "[OPTIONS]\r\npytajOostatniaBaze=0\r\nPokazujPoradeDnia=0\r\n"
           "pytajPrzedZamknieciem=0\r\n[REOPEN]\r\nF1=/nie/ma.gwb\r\n";
    const QRect placed(12, 16, 770, 560);
    {
      budget::ui::Tmain window(setup());
      window.show();
      // Set after show() so that this geometry, not a default one, is what close() saves.
      window.setGeometry(placed);
      QApplication::processEvents();
      // close() returns true only if the window accepted closing; pytajPrzedZamknieciem=0 is set
      // above.
      QVERIFY(window.close());
    }
    {
      budget::ui::Tmain window(setup());
      // The second run restores the saved geometry in its constructor, before being shown.
      QCOMPARE(window.geometry(), placed);
      window.showAtStart();
      QVERIFY(!window.isMaximized());
      window.showMaximized();
      QApplication::processEvents();
      QVERIFY(window.close());
    }
    // The third run starts maximised, and normalGeometry still holds the rectangle from the first
    // run, so the unmaximised geometry is saved apart from the maximised state.
    budget::ui::Tmain window(setup());
    window.showAtStart();
    QApplication::processEvents();
    QVERIFY(window.isMaximized());
    QCOMPARE(window.normalGeometry(), placed);
  }

  // After a database was closed the notebook stays, hidden.
  void anotherTabWithoutDatabaseReturnsToTheMainMenu() {
    const std::string folder = dir_.dir() + "zamknieta/";
    std::filesystem::create_directories(folder);
    budget::ui::Tmain window(setup());
    window.lifecycle().open(writeTwoPeriodDatabase(folder));
    QString closeQuestion;
    // Armed before close() so it answers the question that close() opens.
    answerNextDialog(&closeQuestion, "tak");
    window.lifecycle().close();
    QCOMPARE(closeQuestion, QString("Czy zamknąć bazę ?"));
    auto* karta = window.findChild<QTabWidget*>("karta");
    // The notebook still exists (findChild finds it) but is hidden.
    QVERIFY(!karta->isVisibleTo(&window));
    QString message;
    answerNextDialog(&message, "ok");
    // Picking a tab without a database shows the message and sends the notebook back to tab 0.
    karta->setCurrentIndex(3);
    QCOMPARE(karta->currentIndex(), 0);
    QCOMPARE(message, QString("Nie otworzono bazy danych. Musisz wpierw stworzyć nową bazę lub "
                              "otworzyć już istniejącą. Patrz menu Plik->Nowy..."));
  }

  // The tip of the day comes first; its check box is saved with the
  // settings before the question about a new database.
  void startupShowsTheTipThenAsksForANewDatabase() {
    budget::ui::Tmain window(setup());
    QString question;
    bool tipShown = false;
    // Armed before runFirstPaint so it fires inside the tip's exec loop.
    QTimer::singleShot(0, [&] {
      QWidget* tip = QApplication::activeModalWidget();
      QVERIFY(tip && tip->objectName() == "TporadaDnia");
      tipShown = true;
      tip->findChild<QCheckBox*>("niePokazuj")->setChecked(true);
      // Armed before the tip closes, so it is pending when the question's modal loop starts.
      answerNextDialog(&question, "nie");
      tip->findChild<QPushButton*>("SpeedButton51")->click();
    });
    window.runFirstPaint();
    QVERIFY(tipShown);
    QCOMPARE(question, QString("Czy stworzyć nową bazę danych?"));
    QVERIFY(!window.session().databaseOpen);
    // Reading the file back shows the tick was saved even though no database was created.
    QVERIFY(!budget::loadSettings(dir_.path() / "grosiwo.ini").config.pokazujPoradeDnia);
  }

  // Without the manual among the installation files, F1 and the toolbar's
  // "Pomoc" say where the file should be instead of doing nothing.
  void helpWithoutTheManualSaysWhereItBelongs() {
    budget::ui::Tmain window(setup());
    QAction* f1 = nullptr;
    // Any action carrying F1; the last one found is kept.
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->shortcut() == QKeySequence(Qt::Key_F1)) f1 = action;
    }
    // findChild takes the first toolbar found; the help button is the action named "b11".
    QAction* button = window.findChild<QToolBar*>()->findChild<QAction*>("b11");
    const QString manual = QString::fromStdString(
        (dir_.path() / "dokumentacja" / "instrukcja.pdf").string());
    // A fresh answerNextDialog is armed for each action, since each one raises its own message.
    for (QAction* help : {f1, button}) {
      QVERIFY(help);
      QString message;
      answerNextDialog(&message, "ok");
      help->trigger();
      QVERIFY2(message.startsWith("Nie znaleziono instrukcji obsługi."), qPrintable(message));
      QVERIFY2(message.contains(manual), qPrintable(message));
    }
  }

  // With the manual in place, F1 hands exactly that file to the desktop and
  // says nothing.
  void helpHandsTheManualToTheDesktop() {
    const auto manual = dir_.path() / "dokumentacja" / "instrukcja.pdf";
    std::filesystem::create_directories(manual.parent_path());
    // Only the file's existence matters; the test checks the URL handed over, not the content.
    std::ofstream(manual) << "%PDF-1.4";
    UrlCatcher catcher;
    // QDesktopServices::openUrl for "file" URLs now calls catcher.open instead of any desktop
    // opener.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    budget::ui::Tmain window(setup());
    // A message would block F1; this closes it and keeps its text. The
    // text lives on after the test, as the timer may outlive it.
    auto message = std::make_shared<QString>();
    // If F1 opens no message, the timer finds no modal widget and returns, leaving message empty.
    QTimer::singleShot(0, [message] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      if (auto* text = dialog->findChild<QLabel*>("komunikat")) *message = text->text();
      dialog->close();
    });
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->shortcut() == QKeySequence(Qt::Key_F1)) action->trigger();
    }
    // Lets the queued timer run when no modal loop ran it.
    QCoreApplication::processEvents();
    // The handler and manual are removed before the compares, which return on failure and would
    // otherwise leave them for later tests.
    QDesktopServices::unsetUrlHandler("file");
    std::filesystem::remove_all(manual.parent_path());
    QCOMPARE(catcher.opened,
             QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(manual.string()))});
    QVERIFY2(message->isEmpty(), qPrintable(*message));
  }

  // A database named on the command line is open before the window has
  // painted, so its first paint shows the data, with neither the tip of the
  // day nor a start-up question; a message on the way (here: the database is
  // open in another window) finds the window already shown behind it.
  void startupOpensTheCommandLineDatabaseBeforeTheFirstPaint() {
    const std::string folder = dir_.dir() + "start/";
    std::filesystem::create_directories(folder);
    const std::string header = writeTwoPeriodDatabase(folder);
    auto withDatabase = [&] {
      budget::ui::TmainSetup s = setup();
      s.commandLineDatabase = header;
      return s;
    };
    QStringList dialogs;
    // The timer is given the window as context, so it is dropped if the window goes first. It
    // records the label text, or the dialog's object name when there is no label, and the window's
    // visibility at that moment.
    const auto closeDialogs = [&dialogs](QWidget* window, bool* windowShown) {
      QTimer::singleShot(0, window, [&dialogs, window, windowShown] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        if (auto* text = dialog->findChild<QLabel*>("komunikat")) dialogs << text->text();
        else dialogs << dialog->objectName();
        if (windowShown) *windowShown = window->isVisible();
        dialog->close();
      });
    };
    budget::ui::Tmain first(withDatabase());
    closeDialogs(&first, nullptr);
    first.showAtStart();
    QVERIFY(first.session().databaseOpen);
    QCOMPARE(first.session().currentPeriod, 2);
    QVERIFY(first.findChild<QTabWidget*>("karta")->isVisibleTo(&first));
    // Runs the pending timer, which finds no modal widget, so dialogs stays empty.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs, QStringList{});

    // The first window still holds the database open, so this one must refuse it.
    budget::ui::Tmain second(withDatabase());
    bool shownBehind = false;
    closeDialogs(&second, &shownBehind);
    second.showAtStart();
    QCOMPARE(dialogs, QStringList{"Baza danych jest już otwarta w innym oknie programu Grosiwo."});
    QVERIFY(shownBehind);
    QVERIFY(!second.session().databaseOpen);
  }

  void startupWithTheTipSwitchedOffOnlyAsks() {
    // Only the tip is switched off, so the start-up question still comes.
    std::ofstream(dir_.path() / "grosiwo.ini") << "[OPTIONS]\r\nPokazujPoradeDnia=0\r\n";
    budget::ui::Tmain window(setup());
    QString question;
    answerNextDialog(&question, "nie");
    window.runFirstPaint();
    QCOMPARE(question, QString("Czy stworzyć nową bazę danych?"));
  }
};

// QTEST_MAIN builds the QApplication and runs the private slots in order, calling init before each
// one.
QTEST_MAIN(MainWindowTest)
#include "mainwin_test.moc"
