// Smoke tests of the main window under the offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "budget/mainwin/ui/mainwin.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace {

// Answers the next modal message dialog: records its text and presses the
// named button.
void answerNextDialog(QString* seenText, const char* button) {
  QTimer::singleShot(0, [seenText, button] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (auto* text = dialog->findChild<QLabel*>("komunikat")) *seenText = text->text();
    if (auto* press = dialog->findChild<QPushButton*>(button)) press->click();
  });
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  testing_support::TempDir dir_;
  testing_support::FixedClock clock_;

  budget::ui::TmainSetup setup() {
    budget::ui::TmainSetup setup;
    setup.folders = {dir_.path(), dir_.path(), dir_.path()};
    setup.clock = &clock_;
    return setup;
  }

  // A menu's entries in order, "-" for a separator, each with its shortcut.
  static QStringList entries(const budget::ui::Tmain& window, const QString& title) {
    QStringList list;
    for (QAction* menu : window.menuBar()->actions()) {
      if (menu->text() != title) continue;
      for (QAction* action : menu->menu()->actions()) {
        QString entry = action->isSeparator() ? QString("-") : action->text();
        if (!action->shortcut().isEmpty()) entry += " " + action->shortcut().toString();
        list << entry;
      }
    }
    return list;
  }

  static QStringList visibleMenus(const budget::ui::Tmain& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
      if (action->isVisible()) titles << action->text();
    }
    return titles;
  }

 private slots:
  void withoutDatabaseTheDataMenusAreHidden() {
    budget::ui::Tmain window(setup());
    QCOMPARE(visibleMenus(window), (QStringList{"&Plik", "&Dodatki", "Pomo&c"}));
    QVERIFY(window.findChild<QWidget*>("intro1")->isVisibleTo(&window));
    QVERIFY(!window.findChild<QTabWidget*>("karta")->isVisibleTo(&window));
  }

  void menusHoldTheirEntriesSeparatorsAndShortcuts() {
    budget::ui::Tmain window(setup());
    QCOMPARE(entries(window, "&Plik"),
             (QStringList{"&Nowy Ctrl+N", "&Otwórz... Ctrl+O", "Ostatnio otwierane", "&Zapisz Ctrl+S",
                          "Z&apisz jako...", "Z&amknij bazę", "-", "Archiwizacja danych",
                          "Odtwórz z kopii zapasowej", "-", "Opcje programu Grosiwo", "Op&cje bazy",
                          "-", "Zablokuj program", "&Drukuj", "-", "Za&kończ Alt+F4"}));
    QCOMPARE(entries(window, "&Edycja"),
             (QStringList{"&Cofnij Ctrl+Z", "&Wytnij Ctrl+X", "&Kopiuj Ctrl+C", "&Usuń Del",
                          "Zaznacz wszystko Ctrl+A"}));
    QCOMPARE(entries(window, "&Narzędzia"),
             (QStringList{"Pokaż listę zakupów Ctrl+Shift+F1", "Edytuj listę zakupów Ctrl+Shift+F2",
                          "Edytuj notatki Ctrl+Shift+F3", "Zmień nazwy grup wydatków Ctrl+Shift+F4",
                          "Eksportuj grupy wydatków", "Importuj grupy wydatków",
                          "Edytuj słownik opisów operacji Ctrl+Shift+F5",
                          "Eksportuj dane jako tekst (*.txt)",
                          "Eksportuj dane jako MS Excel (*.csv)"}));
    QCOMPARE(entries(window, "Pomo&c"),
             (QStringList{"&Pomoc F1", "Porada dnia", "Sprawdź aktualizację programu",
                          "Pokaż najświeższe wiadomości", "O prog&ramie"}));
  }

  void anotherTabWithoutDatabaseReturnsToTheMainMenu() {
    budget::ui::Tmain window(setup());
    auto* karta = window.findChild<QTabWidget*>("karta");
    QString message;
    answerNextDialog(&message, "ok");
    karta->setCurrentIndex(3);
    QCOMPARE(karta->currentIndex(), 0);
    QCOMPARE(message, QString("Nie otworzono bazy danych. Musisz wpierw stworzyć nową bazę lub "
                              "otworzyć już istniejącą. Patrz menu Plik->Nowy..."));
  }

  void startupAsksForANewDatabaseWhenTheRecentListIsEmpty() {
    budget::ui::Tmain window(setup());
    QString question;
    answerNextDialog(&question, "nie");
    window.runFirstPaint();
    QCOMPARE(question, QString("Czy stworzyć nową bazę danych?"));
    QVERIFY(!window.session().databaseOpen);
  }
};

QTEST_MAIN(MainWindowTest)
#include "mainwin_test.moc"
