// The print panel and the export dialogs: what they show, the ticking rules
// and what they hand back.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/eksportd.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"

using budget::LedgerKind;
using budget::PrintItem;

class ReportDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void sharedDatesHideTheOtherDateFields() {
    testing_support::FixedFormats fixed;
    budget::ui::Tdrukuj panel(fixed.formats);
    panel.show();
    auto* same = panel.findChild<QCheckBox*>("jednadata");
    QVERIFY(same->isChecked());
    QVERIFY(panel.findChild<QLineEdit*>("od1")->isVisible());
    QVERIFY(panel.findChild<QLineEdit*>("standata")->isVisible());
    QVERIFY(!panel.findChild<QLineEdit*>("do9")->isVisible());
    same->click();
    QVERIFY(panel.findChild<QLineEdit*>("od2")->isVisible());
    QVERIFY(panel.findChild<QLineEdit*>("do9")->isVisible());
    panel.findChild<QLineEdit*>("od7")->setText("01-02-2011");
    const budget::PrintSelection selection = panel.selection();
    QVERIFY(!selection.sameDates);
    QCOMPARE(QString::fromStdString(selection.from[6]), QString("01-02-2011"));
    QCOMPARE(QString::fromStdString(selection.to[0]), QString("  -  -    "));
    QVERIFY(selection.programHeader && selection.printDate && selection.userName &&
            selection.periodName);
  }

  void notebookPresetKeepsTheAccounts() {
    testing_support::FixedFormats fixed;
    budget::ui::Tdrukuj panel(fixed.formats);
    for (QCheckBox* box : panel.findChildren<QCheckBox*>()) box->setChecked(true);
    panel.untickAllButAccounts();
    const budget::PrintSelection selection = panel.selection();
    QVERIFY(selection.item(PrintItem::Ror2));
    QVERIFY(!selection.item(PrintItem::Notatnik));
    QVERIFY(!selection.item(PrintItem::Rozchod));
    QVERIFY(panel.findChild<QCheckBox*>("jednadata")->isChecked());
  }

  void exportChoiceWithTickingRules() {
    QTemporaryDir dir;
    budget::ui::Teksport2 dialog;
    dialog.setFolder(dir.path());
    std::optional<budget::ExportChoice> choice;
    testing_support::answerModalDialog(
        "Teksport2",
        [&](QDialog*) {
          QVERIFY(QTest::qWaitForWindowActive(&dialog));
          QLineEdit* debts = dialog.nameField(LedgerKind::Dlugi);
          dialog.box(LedgerKind::Dlugi)->setChecked(false);
          QTest::keyClick(debts, Qt::Key_End);
          debts->setFocus();
          QTest::keyClicks(debts, "2011");
          QVERIFY(dialog.box(LedgerKind::Dlugi)->isChecked());
          QLineEdit* income = dialog.nameField(LedgerKind::Przychod);
          income->setFocus();
          income->clear();
          dialog.nameField(LedgerKind::Ror1)->setFocus();
          QVERIFY(!dialog.box(LedgerKind::Przychod)->isChecked());
          dialog.nameField(LedgerKind::Ror3)->clear();
          dialog.box(LedgerKind::Ror3)->setChecked(true);  // no name: still not written
          dialog.findChild<QPushButton*>("ok")->click();
        },
        [&] { choice = dialog.ask(); });
    QVERIFY(choice.has_value());
    QCOMPARE(QString::fromStdString(choice->folder), dir.path());
    QVERIFY(!choice->ticked[budget::ledgerSlot(LedgerKind::Przychod)]);
    QVERIFY(choice->ticked[budget::ledgerSlot(LedgerKind::Dlugi)]);
    QVERIFY(!choice->ticked[budget::ledgerSlot(LedgerKind::Ror3)]);
    QCOMPARE(QString::fromStdString(choice->names[budget::ledgerSlot(LedgerKind::Dlugi)]),
             QString("dlugi2011"));
  }

  void okWithEveryBoxClearedExportsNothing() {
    budget::ui::Teksport dialog;
    std::optional<budget::ExportChoice> choice;
    testing_support::answerModalDialog(
        "Teksport",
        [&](QDialog*) {
          for (const LedgerKind kind : budget::kAllLedgers) dialog.box(kind)->setChecked(false);
          dialog.findChild<QPushButton*>("ok")->click();
        },
        [&] { choice = dialog.ask(); });
    QVERIFY(!choice.has_value());
  }
};

QTEST_MAIN(ReportDialogsTest)
#include "report_dialogs_test.moc"
