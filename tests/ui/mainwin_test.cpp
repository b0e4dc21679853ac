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
