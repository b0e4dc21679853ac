// The "Porada dnia" window on screen: what it shows at each showing and at
// "Następna porada >>", and its check box saved from the help menu.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "budget/assistants/tip_table.h"
#include "budget/assistants/ui/porada_dnia.h"
#include "common/ui/qtext.h"
#include "tests/support/temp_dir.h"

class TipWindowTest : public QObject {
  Q_OBJECT

 private:
  // One directory serves every slot of the object. tipsFile overwrites "porady.dat" each time and
  // the settings file stays where it is.
  testing_support::TempDir dir_;

  budget::SettingsFile settings() {
    return {budget::loadSettings(dir_.path() / "grosiwo.ini"), dir_.path() / "grosiwo.ini"};
  }
  std::filesystem::path tipsFile(const std::string& bytes) {
    const auto file = dir_.path() / "porady.dat";
    // Binary mode writes the "\r\n" line ends byte for byte.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // Shows the window once; returns the tip on screen and, when asked, the
  // tip after "Następna porada >>".
  static QStringList showOnce(budget::ui::TporadaDnia& window, bool pressNext, bool tick = false) {
    QStringList seen;
    // The zero timer fires from inside showTipWindow's event processing. The lambda reads the open
    // window, optionally presses next, sets the box and closes the window with SpeedButton51, all
    // before showTipWindow returns "seen".
    QTimer::singleShot(0, [&] {
      auto* label = window.findChild<QLabel*>("porada");
      seen << label->text();
      if (pressNext) {
        window.findChild<QPushButton*>("SpeedButton1")->click();
        seen << label->text();
      }
      window.findChild<QCheckBox*>("niePokazuj")->setChecked(tick);
      window.findChild<QPushButton*>("SpeedButton51")->click();
    });
    window.showTipWindow(false);
    return seen;
  }

 private slots:
  // A file with a single line is not used: both the first showing and the next press show the
  // built-in tip.
  void oneLineKeepsTheBuiltInTip() {
    auto values = settings();
    budget::ui::TporadaDnia window(tipsFile("jedyna porada\r\n"), values);
    const QString builtIn = common::ui::toQt(budget::builtInTip());
    QCOMPARE(showOnce(window, true), (QStringList{builtIn, builtIn}));
  }

  // Two tips alternate both on the next button and between showings, so three readings differ in
  // turn. The first one may be either line.
  void twoLinesAlternateAtEveryShowingAndPress() {
    auto values = settings();
    budget::ui::TporadaDnia window(tipsFile("pierwsza\r\ndruga\r\n"), values);
    QStringList seen = showOnce(window, true);
    seen += showOnce(window, false);
    QCOMPARE(seen.size(), 3);
    QVERIFY(seen[0] != seen[1]);
    QVERIFY(seen[1] != seen[2]);
    QVERIFY(seen[0] == "pierwsza" || seen[0] == "druga");
  }

  void helpMenuCommandSavesTheCheckBoxAtOnce() {
    auto values = settings();
    budget::ui::TporadaDnia window(tipsFile("a\r\nb\r\n"), values);
    // On the first pass the box starts unticked and ticking it must store pokazujPoradeDnia as
    // false. The second pass sees it ticked and unticking it stores true again.
    for (bool tick : {true, false}) {
      QTimer::singleShot(0, [&] {
        QCOMPARE(window.findChild<QCheckBox*>("niePokazuj")->isChecked(), !tick);
        window.findChild<QCheckBox*>("niePokazuj")->setChecked(tick);
        QTest::keyClick(&window, Qt::Key_Escape);
      });
      window.showTipOfTheDay();
      // Settings are read back from disk right after Escape, so the value has been written by
      // then.
      QCOMPARE(budget::loadSettings(values.path).config.pokazujPoradeDnia, !tick);
    }
  }
};

QTEST_MAIN(TipWindowTest)
#include "tips_test.moc"
