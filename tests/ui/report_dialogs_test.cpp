// The print panel and the export dialogs: what they show, the ticking rules
// and what they hand back.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "budget/reports/ui/drukowanie.h"
#include "budget/reports/ui/eksportd.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/scripted_messages.h"

using budget::LedgerKind;
using budget::PrintItem;

class ReportDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // With "jednadata" ticked, only the first row of date fields and "standata" are visible.
  // Unticking it brings up the per-item fields up to "do9". The selection then reads the fields
  // one by one: the typed "od7" lands in from[6], while a "do" field nobody typed into reads back
  // as its blank pattern of spaces and dashes.
  void sharedDatesHideTheOtherDateFields() {
    testing_support::FixedFormats fixed;
    budget::ui::Tdrukuj panel(fixed.formats);
    // The panel is shown because isVisible() on a child is false while its top-level window is
    // hidden, which would make the visibility checks meaningless.
    panel.show();
    auto* same = panel.findChild<QCheckBox*>("jednadata");
    QVERIFY(same->isChecked());
    QVERIFY(panel.findChild<QLineEdit*>("od1")->isVisible());
    QVERIFY(panel.findChild<QLineEdit*>("standata")->isVisible());
    QVERIFY(!panel.findChild<QLineEdit*>("do9")->isVisible());
    // click() goes through the same clicked/toggled signals a mouse press would, so any slot the
    // panel ties to the box runs.
    same->click();
    QVERIFY(panel.findChild<QLineEdit*>("od2")->isVisible());
    QVERIFY(panel.findChild<QLineEdit*>("do9")->isVisible());
    panel.findChild<QLineEdit*>("od7")->setText("01-02-2011");
    const budget::PrintSelection selection = panel.selection();
    QVERIFY(!selection.sameDates);
    QCOMPARE(QString::fromStdString(selection.from[6]), QString("01-02-2011"));
    QCOMPARE(QString::fromStdString(selection.to[0]), QString("  -  -    "));
    // The four header options come back ticked without the test touching them.
    QVERIFY(selection.programHeader && selection.printDate && selection.userName &&
            selection.periodName);
  }

  // Ticking every box first proves untickAllButAccounts actively clears the others. "jednadata"
  // stays ticked afterwards, so the shared-dates box is not among those it clears.
  void notebookPresetKeepsTheAccounts() {
    testing_support::FixedFormats fixed;
    budget::ui::Tdrukuj panel(fixed.formats);
    // findChildren returns every QCheckBox in the panel, including "jednadata" and the header
    // options, not only the item boxes.
    for (QCheckBox* box : panel.findChildren<QCheckBox*>()) box->setChecked(true);
    panel.untickAllButAccounts();
    const budget::PrintSelection selection = panel.selection();
    QVERIFY(selection.item(PrintItem::Ror2));
    QVERIFY(!selection.item(PrintItem::Notatnik));
    QVERIFY(!selection.item(PrintItem::Rozchod));
    QVERIFY(panel.findChild<QCheckBox*>("jednadata")->isChecked());
  }

  // answerModalDialog runs the first callback while ask() sits in its modal loop. Typing into a
  // name field ticks its box, and an emptied name leaves its box unticked once focus has moved on.
  // A ticked ledger with an empty name keeps OK from closing the dialog and shows one message
  // quoting the empty name.
  void exportChoiceWithTickingRules() {
    QTemporaryDir dir;
    testing_support::ScriptedMessages messages;
    budget::ui::Teksport2 dialog(messages);
    // A folder is set before asking so OK is not refused for the missing folder that
    // okNeedsAChosenFolderAndUsableNames checks.
    dialog.setFolder(dir.path());
    std::optional<budget::ExportChoice> choice;
    testing_support::answerModalDialog(
        "Teksport2",
        [&](QDialog*) {
          // The window must be active before key events are sent, or the clicks may not reach the
          // line edit.
          QVERIFY(QTest::qWaitForWindowActive(&dialog));
          QLineEdit* debts = dialog.nameField(LedgerKind::Dlugi);
          // The box is unticked first so the check after typing shows the typing alone ticked it
          // again.
          dialog.box(LedgerKind::Dlugi)->setChecked(false);
          // End moves the cursor behind the default name, so "2011" is appended and the name
          // becomes "dlugi2011".
          QTest::keyClick(debts, Qt::Key_End);
          debts->setFocus();
          QTest::keyClicks(debts, "2011");
          QVERIFY(dialog.box(LedgerKind::Dlugi)->isChecked());
          QLineEdit* income = dialog.nameField(LedgerKind::Przychod);
          income->setFocus();
          income->clear();
          // The Przychod box is checked only after focus has moved to another field.
          dialog.nameField(LedgerKind::Ror1)->setFocus();
          QVERIFY(!dialog.box(LedgerKind::Przychod)->isChecked());
          dialog.nameField(LedgerKind::Ror3)->clear();
          dialog.box(LedgerKind::Ror3)->setChecked(true);  // no name: refused
          dialog.findChild<QPushButton*>("ok")->click();
          // The refused OK leaves the dialog open with exactly one message shown.
          QVERIFY(dialog.isVisible());
          QCOMPARE(messages.shown().size(), std::size_t{1});
          QVERIFY(messages.shown()[0].text.starts_with("Niepoprawna nazwa pliku: \"\""));
          dialog.box(LedgerKind::Ror3)->setChecked(false);
          // With the nameless Ror3 unticked, this OK closes the dialog and ask() returns the
          // choice.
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

  // Uses Teksport, not Teksport2, and sets no folder. With every ledger unticked, OK ends ask()
  // with an empty optional and shows no message.
  void okWithEveryBoxClearedExportsNothing() {
    testing_support::ScriptedMessages messages;
    budget::ui::Teksport dialog(messages);
    std::optional<budget::ExportChoice> choice;
    testing_support::answerModalDialog(
        "Teksport",
        [&](QDialog*) {
          for (const LedgerKind kind : budget::kAllLedgers) dialog.box(kind)->setChecked(false);
          dialog.findChild<QPushButton*>("ok")->click();
        },
        [&] { choice = dialog.ask(); });
    QVERIFY(!choice.has_value());
    QVERIFY(messages.shown().empty());
  }

  // The folder written to is the one shown under the tree, and one the user
  // chose: "&OK" without one, or with a name that leaves it, is refused.
  void okNeedsAChosenFolderAndUsableNames() {
    QTemporaryDir dir;
    testing_support::ScriptedMessages messages;
    budget::ui::Teksport2 dialog(messages);
    auto* shown = dialog.findChild<QLabel*>("wybranyKatalog");
    // The "utf8" option starts unticked.
    QVERIFY(!dialog.findChild<QCheckBox*>("utf8")->isChecked());
    dialog.setFolder(QString());
    // An empty folder is shown as "(nie wybrano)" in the label under the tree.
    QCOMPARE(shown->text(), QString("Folder: (nie wybrano)"));
    std::optional<budget::ExportChoice> choice;
    testing_support::answerModalDialog(
        "Teksport2",
        [&](QDialog*) {
          // OK without a folder keeps the dialog open and shows the "no folder" message as the
          // first one.
          dialog.findChild<QPushButton*>("ok")->click();
          QVERIFY(dialog.isVisible());
          QCOMPARE(messages.shown().at(0).text,
                   std::string("Nie wybrano folderu. Wskaż folder, do którego zostaną zapisane "
                               "pliki"));
          dialog.setFolder(dir.path());
          // QTRY_COMPARE polls for a while, so the label may be updated after the event loop has
          // run rather than inside setFolder.
          QTRY_COMPARE(shown->text(), "Folder: " + dir.path());
          // A name of ".." is refused as well, which adds the second message.
          dialog.nameField(LedgerKind::Dlugi)->setText("..");
          dialog.findChild<QPushButton*>("ok")->click();
          QVERIFY(dialog.isVisible());
          QCOMPARE(messages.shown().size(), std::size_t{2});
          dialog.nameField(LedgerKind::Dlugi)->setText("dlugi");
          dialog.spreadsheetBox()->setChecked(true);
          dialog.findChild<QPushButton*>("ok")->click();
        },
        [&] { choice = dialog.ask(); });
    QVERIFY(choice.has_value());
    QCOMPARE(QString::fromStdString(choice->folder), dir.path());
    QVERIFY(choice->spreadsheet);
    // Still two messages: the accepted OK showed none of its own.
    QCOMPARE(messages.shown().size(), std::size_t{2});
    // Only the CSV dialog offers the spreadsheet file.
    budget::ui::Teksport text(messages);
    QVERIFY(!text.findChild<QCheckBox*>("utf8"));
  }

  // A box ticked by object name and an item ticked through tickItem both reach the selection,
  // while Bilans stays off. fillDates puts the first date into from[0] and the second into to[8].
  void panelTicksATabsItemAndShowsDates() {
    testing_support::FixedFormats fixed;
    budget::ui::Tdrukuj panel(fixed.formats);
    panel.findChild<QCheckBox*>("notatnik")->setChecked(true);
    panel.tickItem(PrintItem::Prognoza);
    panel.fillDates({"01-03-2011", "31-03-2011"});
    const budget::PrintSelection selection = panel.selection();
    QVERIFY(selection.item(PrintItem::Prognoza));
    QVERIFY(selection.item(PrintItem::Notatnik));
    QVERIFY(!selection.item(PrintItem::Bilans));
    QCOMPARE(QString::fromStdString(selection.from[0]), QString("01-03-2011"));
    QCOMPARE(QString::fromStdString(selection.to[8]), QString("31-03-2011"));
    QCOMPARE(panel.findChild<QPushButton*>("pdf")->text(), QString("Zapisz jako PDF"));
  }
};

// QTEST_MAIN builds main() with an application object and runs each private slot. The moc include
// is needed because a Q_OBJECT class is declared inside this .cpp.
QTEST_MAIN(ReportDialogsTest)
#include "report_dialogs_test.moc"
