// The lock dialog and the lock through the main window, the program options
// dialog's "Anuluj" and the backup dialog's places, under the offscreen
// platform.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "budget/backup/ui/archiwizacja.h"
#include "budget/backup/ui/dialogblokujacy.h"
#include "budget/backup/ui/opcjeprogramu.h"
#include "budget/data/settings.h"
#include "budget/mainwin/ui/mainwin.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the steps one after another on the event loop, each once the previous
// one has returned, so that a step may open a modal dialog of its own.
void runSteps(QList<std::function<void()>> steps) {
  if (steps.isEmpty()) return;
  QTimer::singleShot(20, [steps]() mutable {
    const auto step = steps.takeFirst();
    runSteps(steps);
    step();
  });
}

QMessageBox* openMessageBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
  }
  return nullptr;
}

}  // namespace

class BackupDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Neither Esc, nor the window manager's close, nor "&OK" with a wrong text
  // (letter case included) ends the lock; the right password does.
  void lockDialogClosesOnlyForTheRightPassword() {
    budget::ui::Tdialogblokujacy lock;
    auto* field = lock.findChild<QLineEdit*>("haslo1");
    auto* ok = lock.findChild<QPushButton*>("ok");
    QVERIFY(field && ok);
    QVERIFY(!(lock.windowFlags() & Qt::WindowCloseButtonHint));
    QString seenMessage;
    bool stillUpAfterEachTry = true;
    runSteps({
        [&] {
          QCOMPARE(QApplication::activeModalWidget(), &lock);
          QCOMPARE(field->echoMode(), QLineEdit::Password);
          QTest::keyClick(field, Qt::Key_Escape);
          stillUpAfterEachTry &= lock.isVisible();
          field->setText("TAJNE");
          lock.close();
          stillUpAfterEachTry &= lock.isVisible();
          ok->click();  // opens the wrong-password message
        },
        [&] {
          QMessageBox* box = openMessageBox();
          QVERIFY(box);
          seenMessage = box->text();
          box->accept();
          stillUpAfterEachTry &= lock.isVisible();
          field->setText("Tajne");
          lock.close();
        },
    });
    lock.hold([](std::string_view typed) { return typed == "Tajne"; });
    QVERIFY(stillUpAfterEachTry);
    QCOMPARE(seenMessage, QString("   Błędne hasło dostępu   "));
    QVERIFY(!lock.isVisible());
    QVERIFY(field->text().isEmpty());

    // Shown again, it starts empty; Enter in the field with the password ends it.
    field->setText("stare");
    runSteps({[&] {
      QVERIFY(field->text().isEmpty());
      QTest::keyClicks(field, "Tajne");
      QTest::keyClick(field, Qt::Key_Return);
    }});
    lock.hold([](std::string_view typed) { return typed == "Tajne"; });
    QVERIFY(!lock.isVisible());
  }

  // The main window is hidden while the lock lasts and comes back after it.
  void lockFromTheMenuHidesTheMainWindow() {
    testing_support::TempDir dir;
    testing_support::FixedClock clock;
    budget::ui::TmainSetup setup;
    setup.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
    setup.clock = &clock;
    // No start-up question: a recent database that is not offered, no tip.
    budget::ProgramSettings quiet;
    quiet.config.recentDatabases[0] = (dir.path() / "dom.gwb").string();
    quiet.config.pytajOostatniaBaze = false;
    quiet.config.pokazujPoradeDnia = false;
    budget::saveSettings(setup.folders.settingsFile(), quiet);
    budget::ui::Tmain window(setup);
    window.runFirstPaint();
    window.show();
    QAction* lockAction = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->text() == "Zablokuj program" && !action->parent()->inherits("QToolBar")) {
        lockAction = action;
      }
    }
    QVERIFY(lockAction);
    bool hiddenWhileLocked = false;
    runSteps({
        [&] {
          QWidget* prompt = QApplication::activeModalWidget();
          QVERIFY(prompt && prompt->objectName() == "Tpodaniehasla");
          QCOMPARE(prompt->windowTitle(), QString("Blokowanie programu"));
          prompt->findChild<QLineEdit*>("haslo")->setText("Ab");
          prompt->findChild<QLineEdit*>("potwierdzenie")->setText("Ab");
          prompt->findChild<QPushButton*>("ok")->click();
        },
        [&] {
          QWidget* lock = QApplication::activeModalWidget();
          QVERIFY(lock && lock->objectName() == "Tdialogblokujacy");
          hiddenWhileLocked = !window.isVisible();
          lock->findChild<QLineEdit*>("haslo1")->setText("Ab");
          lock->findChild<QPushButton*>("ok")->click();
        },
    });
    lockAction->trigger();
    QVERIFY(hiddenWhileLocked);
    QVERIFY(window.isVisible());
  }

  void programOptionsCancelReturnsNothing() {
    budget::ui::TopcjeProgramu dialog;
    budget::ProgramOptions options{true, false, true};
    runSteps({[&] {
      QVERIFY(!dialog.findChild<QCheckBox*>("pytajOostatniaBaze")->isChecked());
      dialog.findChild<QCheckBox*>("PokazujPoradeDnia")->setChecked(false);
      QTest::keyClick(dialog.findChild<QCheckBox*>("pytajPrzedZamknieciem"), Qt::Key_Escape);
    }});
    QVERIFY(!dialog.edit(options));
    QCOMPARE(options, (budget::ProgramOptions{true, false, true}));
    runSteps({[&] {
      dialog.findChild<QCheckBox*>("pytajOostatniaBaze")->setChecked(true);
      dialog.findChild<QPushButton*>("ok")->click();
    }});
    QVERIFY(dialog.edit(options));
    QCOMPARE(options, (budget::ProgramOptions{true, true, true}));
  }

  void backupDialogOffersRootHomeAndVolumes() {
    testing_support::ScriptedMessages messages;
    budget::ui::Tarchiwizacja dialog(messages);
    auto* places = dialog.findChild<QComboBox*>("dysk");
    QVERIFY(places && places->count() >= 2);
    QCOMPARE(places->itemData(0).toString(), QString("/"));
    QCOMPARE(places->itemData(1).toString(), QDir::homePath());
    QVERIFY(budget::ui::isRemovableMediaPath("/run/media/ala/PENDRIVE"));
    QVERIFY(!budget::ui::isRemovableMediaPath("/mediaserver"));
    runSteps({[&] { dialog.findChild<QPushButton*>("anuluj")->click(); }});
    QVERIFY(!dialog.choose({}));
    runSteps({[&] { dialog.findChild<QPushButton*>("ok")->click(); }});
    QCOMPARE(dialog.choose({}), std::optional<QString>(QDir::homePath()));
  }

  // The dialog opens on the folder it is given, names it under the tree,
  // and "&OK" returns exactly that folder, however far the tree has read.
  void backupDialogReturnsTheFolderItShows() {
    testing_support::TempDir dir;
    const QString start = QString::fromStdString((dir.path() / "kopie").string());
    QVERIFY(QDir().mkpath(start));
    testing_support::ScriptedMessages messages;
    budget::ui::Tarchiwizacja dialog(messages);
    QString named;
    QString place;
    runSteps({[&] {
      named = dialog.findChild<QLabel*>("wybranyKatalog")->text();
      place = dialog.findChild<QComboBox*>("dysk")->currentData().toString();
      dialog.findChild<QPushButton*>("ok")->click();
    }});
    QCOMPARE(dialog.choose(start), std::optional<QString>(start));
    QVERIFY(named.endsWith(start));
    QVERIFY(start.startsWith(place));  // the list names the place the folder lies in
    QVERIFY(messages.shown().empty());
  }

  // A folder that is gone by the time of "&OK" is refused with a message
  // and the dialog stays; nothing is returned for the root instead.
  void backupDialogRefusesOkWithoutAFolder() {
    testing_support::TempDir dir;
    const QString start = QString::fromStdString((dir.path() / "usuniety").string());
    QVERIFY(QDir().mkpath(start));
    testing_support::ScriptedMessages messages;
    budget::ui::Tarchiwizacja dialog(messages);
    bool stayedUp = false;
    runSteps({
        [&] {
          QDir(start).removeRecursively();
          dialog.findChild<QPushButton*>("ok")->click();
          stayedUp = dialog.isVisible();
        },
        [&] { dialog.findChild<QPushButton*>("anuluj")->click(); },
    });
    QVERIFY(!dialog.choose(start));
    QVERIFY(stayedUp);
    QCOMPARE(messages.texts(),
             std::vector<std::string>{"Nie wskazano katalogu na kopię. Wskaż istniejący katalog."});
  }

  // "Nowy folder" makes a folder inside the chosen one and chooses it.
  void backupDialogMakesANewFolder() {
    testing_support::TempDir dir;
    const QString start = QString::fromStdString(dir.path().string());
    testing_support::ScriptedMessages messages;
    budget::ui::Tarchiwizacja dialog(messages);
    const auto typeName = [](const QString& name) {
      auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(input);
      input->setTextValue(name);
      input->accept();
    };
    runSteps({
        [&] { dialog.findChild<QPushButton*>("nowyFolder")->click(); },
        [&] { typeName("../poza"); },
        [&] { dialog.findChild<QPushButton*>("nowyFolder")->click(); },
        [&] { typeName("Kopie 2026"); },
        [&] { dialog.findChild<QPushButton*>("ok")->click(); },
    });
    QCOMPARE(dialog.choose(start), std::optional<QString>(start + "/Kopie 2026"));
    QVERIFY(QFileInfo(start + "/Kopie 2026").isDir());
    QVERIFY(!QFileInfo(start + "/../poza").exists());
    QCOMPARE(messages.shown().size(), std::size_t{1});  // the refused name
  }
};

QTEST_MAIN(BackupDialogsTest)
#include "backup_dialogs_test.moc"
