// The ledger tools on screen: the find dialog (Enter finds the next row, Esc
// closes it, F3 repeats in the dialog and in the window), a series added
// end to end through the real "Dopisz ekstra" dialog, and the checks of the
// counts and amounts typed into the new dialogs.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "budget/ledgers/ui/ledger_page.h"
#include "budget/ledgers/ui/ledger_tabs.h"
#include "budget/ledgers/ui/ledger_tool_commands.h"
#include "budget/ledgers/ui/znajdz.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/scripted_messages.h"

using budget::LedgerKind;
using budget::ui::LedgerButton;
using budget::ui::LedgerTabs;

// Each test slot gets a fresh session, window and tabs from init, so no test sees rows, selection
// or messages left by another.
class LedgerToolsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    budget::resetGroupNames(session_->db().groupNames);
    // Sixty expense rows cycle through five names with amounts 1 to 60 and code 3, so "kino" sits
    // at rows 1, 3, 6, 8 and so on, because both "kino" and "kino letnie" match.
    auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    const char* names[] = {"chleb", "kino", "czynsz", "kino letnie", "gazeta"};
    for (int i = 0; i < 60; ++i) {
      expenses.append(
          {budget::DateText("01-03-2011"), double(i + 1), 3, budget::Description(names[i % 5])});
    }
    messages_ = std::make_unique<testing_support::ScriptedMessages>();
    window_ = std::make_unique<QWidget>();
    // The tabs take the scripted messages, so any message box is recorded instead of shown and can
    // be checked through messages_.
    tabs_ = std::make_unique<LedgerTabs>(*session_, fixed_.formats, *messages_, window_.get());
    auto* layout = new QVBoxLayout(window_.get());
    // Only the expense page is laid into the window; the other pages stay off screen.
    layout->addWidget(page());
    window_->resize(800, 500);
    window_->show();
    tabs_->refreshAll();
    // Key clicks and rowAt need a window that is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    // The pages belong to the window, the dialogs to the tabs' parent.
    tabs_.reset();
    // The window goes after the tabs, because the tabs' dialogs hang on the window.
    window_.reset();
  }

  void findDialogWalksTheMatchesAndWraps() {
    page()->button(LedgerButton::Search)->click();
    budget::ui::Tznajdz* find = tabs_->tools()->findDialog();
    QVERIFY(find->isVisible());
    auto* text = find->findChild<QLineEdit*>("szukanyTekst");
    // The find button stays disabled while the search text is empty.
    QVERIFY(!find->findChild<QPushButton*>("znajdzNastepny")->isEnabled());
    // The typed text is upper case while the rows are lower case, so the row checks below only
    // hold if the search ignores case.
    QTest::keyClicks(text, "KINO");
    QTest::keyClick(text, Qt::Key_Return);  // Enter: "Znajdź następny"
    QCOMPARE(selectedRow(), 1);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(selectedRow(), 3);
    QTest::keyClick(text, Qt::Key_F3);  // F3 in the dialog
    QCOMPARE(selectedRow(), 6);

    // Searching upwards from row 6 steps back to row 3.
    find->findChild<QRadioButton*>("wGore")->setChecked(true);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(selectedRow(), 3);

    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    // The window's F3 keeps the direction last chosen in the dialog, so it moves from row 3 to row
    // 1.
    QTest::keyClick(page()->grid(), Qt::Key_F3);  // F3 in the window repeats, upwards
    QCOMPARE(selectedRow(), 1);
    // Every search here found a row, so no message was raised.
    QVERIFY(messages_->shown().empty());
  }

  void aFoundRowBelowTheFirstPageComesIntoView() {
    page()->button(LedgerButton::Search)->click();
    auto* text = tabs_->tools()->findDialog()->findChild<QLineEdit*>("szukanyTekst");
    // Amounts are searched as the grid shows them, so "29,00" is the amount of row 28, since row i
    // holds i + 1.
    QTest::keyClicks(text, "29,00");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(selectedRow(), 28);
    QCOMPARE(page()->grid()->rowAt(0), 28 - 21);  // grid row 29 - 21 at the top

    text->clear();
    QTest::keyClicks(text, "nic takiego");
    QTest::keyClick(text, Qt::Key_Return);
    // A search that finds nothing leaves the selection where it was.
    QCOMPARE(selectedRow(), 28);
    QCOMPARE(messages_->texts(), (std::vector<std::string>{"Nie znaleziono szukanego tekstu"}));
    QCOMPARE(messages_->shown().back().title, std::string("Zakończono wyszukiwanie"));
  }

  // The dialog is filled and confirmed by the callback while the button click opens it modally.
  void aSeriesThroughTheRealDialog() {
    testing_support::answerModalDialog(
        "Tdopiszspecjalnie",
        [](QDialog* dialog) {
          dialog->findChild<QLineEdit*>("wartosc")->setText("12,50");
          // The 31st as the start day shows how the series treats shorter months.
          dialog->findChild<QLineEdit*>("dataod")->setText("31-01-2011");
          dialog->findChild<QLineEdit*>("datado")->setText("30-04-2011");
          // Monthly from 31-01 to 30-04 gives four rows, 60 + 4 = 64, and February's row lands on
          // its last day, 28-02.
          dialog->findChild<QRadioButton*>("comiesiac")->setChecked(true);
          QTest::keyClick(dialog->findChild<QLineEdit*>("wartosc"), Qt::Key_Return);
          QVERIFY(!dialog->isVisible());
        },
        [this] { page()->button(LedgerButton::Series)->click(); });
    const auto& expenses = session_->period().ledger(LedgerKind::Rozchod);
    QCOMPARE(expenses.count(), 64);
    QCOMPARE(expenses.row(61).date.str(), std::string("28-02-2011"));
    QCOMPARE(expenses.row(63).amount, 12.5);
    // Series rows get code 1, unlike the code 3 of the rows made in init.
    QCOMPARE(expenses.row(63).code, std::uint8_t{1});
    // After adding, the last new row is selected.
    QCOMPARE(selectedRow(), 63);
    QVERIFY(session_->periodModified);
    QVERIFY(tabs_->undoEnabled());
  }

  void aCountThatIsNoNumberAddsNothingAndGoesBack() {
    testing_support::answerModalDialog(
        "Tdopiszspecjalnie",
        [](QDialog* dialog) {
          auto* days = dialog->findChild<QSpinBox*>("iledni");
          days->setValue(5);
          QVERIFY(dialog->findChild<QRadioButton*>("codni")->isChecked());
          // Clearing the spin box's editor leaves a count that is no number at all.
          days->findChild<QLineEdit*>()->clear();
          QTest::keyClick(days, Qt::Key_Return);
          QVERIFY(dialog->isVisible());
          // The refused count puts the last valid value back, and the dialog stays open.
          QCOMPARE(days->text(), QString("5"));
        },
        [this] { page()->button(LedgerButton::Series)->click(); });
    QCOMPARE(session_->period().ledger(LedgerKind::Rozchod).count(), 60);
    QCOMPARE(messages_->texts(), (std::vector<std::string>{"Podaj liczbę od 1 do 999"}));
    QVERIFY(!session_->periodModified);
  }

  void amountsThatCannotBeReadAreRefused() {
    testing_support::answerModalDialog(
        "Tdopiszspecjalnie",
        [](QDialog* dialog) {
          // A trailing letter makes the whole amount unreadable.
          dialog->findChild<QLineEdit*>("wartosc")->setText("12a");
          dialog->findChild<QPushButton*>("ok")->click();
          QVERIFY(dialog->isVisible());
        },
        [this] { page()->button(LedgerButton::Series)->click(); });
    testing_support::answerModalDialog(
        "Tfstalyr",
        [](QDialog* dialog) {
          auto* amount = dialog->findChild<QLineEdit*>("wartosc2");
          // Letter O in place of zeros is refused as well.
          amount->setText("8OO");
          dialog->findChild<QPushButton*>("dodajRozchod")->click();
          QVERIFY(dialog->isVisible());
          // A space as a thousands separator and a comma as the decimal mark read as 1200.5.
          amount->setText("1 200,50");
          dialog->findChild<QPushButton*>("ok")->click();
          QVERIFY(!dialog->isVisible());
        },
        [this] { page()->button(LedgerButton::FixedItems)->click(); });
    // One message for each refused amount, and nothing for the accepted one.
    QCOMPARE(messages_->texts(),
             (std::vector<std::string>{"Niepoprawna kwota", "Niepoprawna kwota"}));
    QCOMPARE(session_->period().ledger(LedgerKind::Rozchod).count(), 60);
    QCOMPARE(session_->period().fixedExpenses[1].amount, 1200.5);
  }

 private:
  budget::ui::LedgerPage* page() const { return tabs_->page(LedgerKind::Rozchod); }
  // The selected row is the top of the selected range.
  int selectedRow() const { return page()->selectedRows().top; }

  // The fixed formats give every test the same dates and number formats.
  testing_support::FixedFormats fixed_;
  std::unique_ptr<budget::Session> session_;
  std::unique_ptr<testing_support::ScriptedMessages> messages_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<LedgerTabs> tabs_;
};

// QTEST_MAIN builds the QApplication and runs each slot between init and cleanup.
QTEST_MAIN(LedgerToolsTest)
#include "ledger_tools_test.moc"
