// The "&Dodatki" menu of the main window: its entries from the settings file,
// a tool started without a shell, and an installation through the real
// dialogs.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "budget/data/settings.h"
#include "budget/mainwin/ui/mainwin.h"
#include "common/atomic_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

// Each test builds a real main window on a shared temp folder and writes grosiwo.ini there before
// construction, because the menu is built from that file when the window starts.
class AddonsMenuTest : public QObject {
  Q_OBJECT

 private:
  testing_support::TempDir dir_;
  testing_support::FixedClock clock_;

  budget::ui::TmainSetup setup() {
    budget::ui::TmainSetup setup;
    // All four folders are the one temp folder, so whatever the window reads or installs stays
    // under dir_.
    setup.folders = {dir_.path(), dir_.path(), dir_.path(), dir_.path()};
    setup.clock = &clock_;
    return setup;
  }
  void writeSettings(const std::string& text) {
    // Binary mode writes the \r\n line ends exactly as given.
    std::ofstream(dir_.path() / "grosiwo.ini", std::ios::binary) << text;
  }
  static QStringList visibleEntries(const budget::ui::Tmain& window) {
    QStringList list;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
      // Only the menu titled &Dodatki counts; its hidden actions are skipped and each separator is
      // listed as "-".
      if (menu->title() != "&Dodatki") continue;
      for (QAction* action : menu->actions()) {
        if (action->isVisible()) list << (action->isSeparator() ? QString("-") : action->text());
      }
    }
    return list;
  }
  static QAction* action(const budget::ui::Tmain& window, const QString& name) {
    return window.findChild<QAction*>(name);
  }

 private slots:
  // init runs before every test, so each window starts without settings unless the test writes its
  // own.
  void init() { fs::remove(dir_.path() / "grosiwo.ini"); }

  void menuShowsTheNamedToolsInOrder() {
    // The expected list leaves out the empty name3 and keeps name5 even though it has no dir line.
    // The entries follow their numbers, 0, 5, 12, not their order in the file (0, 3, 12, 5).
    writeSettings(
        "[TOOLS]\r\nname0=Rejestr licznik\xF3w\r\ndir0=#\r\nname3=\r\ndir3=/bin/true\r\n"
        "name12=Kursy walut\r\ndir12=/opt/kursy\r\nname5=Adresy\r\n");
    budget::ui::Tmain window(setup());
    QCOMPARE(visibleEntries(window),
             (QStringList{"Zainstaluj dodatek", "-", "Rejestr liczników", "Adresy",
                          "Kursy walut"}));
  }

  void freshSettingsOfferTheMeterRegister() {
    budget::ui::Tmain window(setup());
    // Without a settings file, the menu holds the install entry, a separator and the meter
    // register entry.
    QCOMPARE(visibleEntries(window), (QStringList{"Zainstaluj dodatek", "-", "Rejestr liczników"}));
  }

  // The command's program runs with its arguments as given: no shell sees
  // the text, so ";" and "$HOME" reach the program unchanged.
  void toolStartsItsProgramWithoutAShell() {
    const fs::path script = dir_.path() / "narzedzie";
    const fs::path out = dir_.path() / "argumenty.txt";
    // The script writes its arguments, each followed by |, to a .tmp file and then moves it into
    // place, so the polling below never sees a half-written file.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << out.string() << ".tmp\"\n"
                          << "mv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // The command text holds the quoted "a b", a ";" and $HOME. The expected a b|;|$HOME| shows
    // the quotes grouping one argument and no expansion.
    writeSettings("[TOOLS]\r\nname4=Skrypt\r\ndir4=" + script.string() +
                  " \"a b\" ; $HOME\r\n");
    budget::ui::Tmain window(setup());
    action(window, "tool4")->trigger();
    // The tool runs on its own, so the test polls for up to 5 seconds for its output.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(out), 5000);
    QCOMPARE(QString::fromStdString(common::readWholeFile(out)), QString("a b|;|$HOME|"));
  }

  void missingToolStartsNothingAndSaysNothing() {
    writeSettings("[TOOLS]\r\nname6=Brak\r\ndir6=" + (dir_.path() / "nie-ma").string() + "\r\n");
    budget::ui::Tmain window(setup());
    action(window, "tool6")->trigger();
    // No modal widget right after the trigger shows that no message was opened for the missing
    // program.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void installationThroughTheDialogsAddsTheEntryAtOnce() {
    const fs::path cd = dir_.path() / "cd";
    fs::create_directories(cd);
    std::ofstream(cd / "prog") << "x";
    // The install file gives menu id 9, the name, the target dir and the comment, and [FILE] lists
    // the one file to copy. The test expects tool9 with that name and prog under dir_/Nowy.
    std::ofstream(cd / "instaluj.gwi")
        << "[CONFIG]\r\nmenuid=9\r\nver=1\r\nname=Nowy dodatek\r\ndir=Nowy\r\nmainfile=prog\r\n"
           "comment=Gotowe\r\n[FILE]\r\ncount=1\r\nfile1=prog\r\n";
    budget::ui::Tmain window(setup());
    QStringList seen;
    const auto answer = [&seen](const char* button) {
      QWidget* dialog = QApplication::activeModalWidget();
      if (auto* text = dialog->findChild<QLabel*>("komunikat")) seen << text->text();
      dialog->findChild<QPushButton*>(button)->click();
    };
    // Each dialog opens inside the previous one's modal loop, so each answer is queued with a
    // zero-delay timer from within the one before. First comes "tak" on the question, then the
    // file chooser, then "ok". The "ok" timer is armed before accept() so it fires in the next
    // dialog's loop.
    QTimer::singleShot(0, [&] {
      answer("tak");
      QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QString("Wskaż plik instalacyjny"));
        QTimer::singleShot(0, [&] { answer("ok"); });
        chooser->selectFile(QString::fromStdString((cd / "instaluj.gwi").string()));
        static_cast<QDialog*>(chooser)->accept();
      });
    });
    action(window, "zainstalujDodatek")->trigger();
    // The two texts seen are the opening question and the closing message, which carries the
    // install file's comment.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1], QString("Gotowe"));
    QVERIFY(action(window, "tool9")->isVisible());
    QCOMPARE(action(window, "tool9")->text(), QString("Nowy dodatek"));
    QVERIFY(fs::exists(dir_.path() / "Nowy" / "prog"));
  }
};

// QTEST_MAIN supplies main with a QApplication and runs every private slot as a test.
QTEST_MAIN(AddonsMenuTest)
#include "addons_test.moc"
