// The year, month and range dialogs as the balance and forecast tabs use
// them: what they show when opened again, and that only OK changes the span.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "budget/analysis/ui/group_analysis_tab.h"
#include "budget/data/session.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/modal_dialogs.h"

using budget::ui::BalanceTab;
using budget::ui::ForecastTab;

namespace {

// Runs the answer on the modal dialog that the click opens.
void clickAndAnswer(QWidget* tab, const char* button, const QString& dialogName,
                    const std::function<void(QDialog*)>& answer) {
  // The zero-delay timer is armed before the click, so the answer runs inside the dialog's modal
  // loop.
  testing_support::answerModalDialog(dialogName, answer,
                                     [&] { tab->findChild<QPushButton*>(button)->click(); });
}

QComboBox* list(QDialog* dialog, const char* name) { return dialog->findChild<QComboBox*>(name); }

void pressOk(QDialog* dialog) { dialog->findChild<QPushButton*>("ok")->click(); }

// Escape is sent as a real key press, so the dialog's own key handling decides the outcome.
void pressEscape(QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

QString fieldText(QWidget* tab, const char* name) {
  return tab->findChild<QLineEdit*>(name)->text();
}

}  // namespace

class AnalysisDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a fresh session, marked open and with reset group names, so tests do not see
  // each other's choices.
  void init() {
    session_ = std::make_unique<budget::Session>();
    session_->databaseOpen = true;
    budget::resetGroupNames(session_->db().groupNames);
  }

  void monthDialogShowsTheLastChoiceSeparatelyForBalanceAndForecast() {
    BalanceTab balance(*session_, fixed_.formats);
    ForecastTab forecast(*session_, fixed_.formats);
    clickAndAnswer(&balance, "miesieczny", "Tbmiesiacd", [](QDialog* d) {
      // Index 2 is the third month in the list; the fixed clock's day is 15 March 2011.
      QCOMPARE(list(d, "miesiacCombo")->currentIndex(), 2);  // today: March 2011
      QCOMPARE(list(d, "rokCombo")->currentText(), QString("2011"));
      list(d, "miesiacCombo")->setCurrentIndex(1);
      list(d, "rokCombo")->setCurrentText("2012");
      pressOk(d);
    });
    // The expected text ends on day 31 for February 2012, and for November at 776 alike.
    QCOMPARE(fieldText(&balance, "bdata"), QString("Od 01-02-2012 do 31-02-2012"));
    QCOMPARE(balance.findChild<QLabel*>("typbilansu")->text(), QString("Miesięczny"));

    clickAndAnswer(&forecast, "miesieczna", "Tpmiesiacd", [](QDialog* d) {
      QCOMPARE(list(d, "miesiacCombo")->currentText(), QString("Marzec"));
      QCOMPARE(list(d, "rokCombo")->currentText(), QString("2011"));
      list(d, "miesiacCombo")->setCurrentIndex(10);
      pressOk(d);
    });
    QCOMPARE(fieldText(&forecast, "pdata"), QString("Od 01-11-2011 do 31-11-2011"));

    // Reopening shows each tab its own last choice, February 2012 for balance and November for
    // forecast, so the two are kept apart.
    clickAndAnswer(&balance, "miesieczny", "Tbmiesiacd", [](QDialog* d) {
      QCOMPARE(list(d, "miesiacCombo")->currentText(), QString("Luty"));
      QCOMPARE(list(d, "rokCombo")->currentText(), QString("2012"));
      pressEscape(d);
    });
    clickAndAnswer(&forecast, "miesieczna", "Tpmiesiacd", [](QDialog* d) {
      QCOMPARE(list(d, "miesiacCombo")->currentText(), QString("Listopad"));
      pressEscape(d);
    });
  }

  void escapeNeverChangesTheStoredSpan() {
    BalanceTab balance(*session_, fixed_.formats);
    // OK without changes takes the year of today, giving the whole of 2011.
    clickAndAnswer(&balance, "roczny", "Tbrokd", [](QDialog* d) { pressOk(d); });
    const QString year2011 = QStringLiteral("Od 01-01-2011 do 31-12-2011");
    QCOMPARE(fieldText(&balance, "bdata"), year2011);
    // Kept to compare against after three cancelled dialogs.
    const budget::SpanChoice before = balance.spanChoice();

    clickAndAnswer(&balance, "miesieczny", "Tbmiesiacd", [](QDialog* d) {
      list(d, "miesiacCombo")->setCurrentIndex(6);
      list(d, "rokCombo")->setCurrentIndex(0);
      pressEscape(d);
    });
    clickAndAnswer(&balance, "roczny", "Tbrokd", [](QDialog* d) {
      list(d, "rokCombo")->setCurrentText("1999");
      // close() is the close box, a third way out besides Escape.
      d->close();  // the close box
    });
    clickAndAnswer(&balance, "podanyokres", "Tbokresd", [](QDialog* d) {
      d->findChild<QLineEdit*>("od")->setText("01-01-2000");
      pressEscape(d);
    });
    // None of Escape, the close box or Escape in the range dialog changed the field, the label,
    // the dates or the kind.
    QCOMPARE(fieldText(&balance, "bdata"), year2011);
    QCOMPARE(balance.findChild<QLabel*>("typbilansu")->text(), QString("Roczny"));
    QCOMPARE(balance.spanChoice().range.from, before.range.from);
    QCOMPARE(balance.spanChoice().range.to, before.range.to);
    QVERIFY(balance.spanChoice().kind == budget::RangeKind::Year);
  }

  void rangeDialogExchangesReversedDatesAndKeepsItsFields() {
    ForecastTab forecast(*session_, fixed_.formats);
    clickAndAnswer(&forecast, "podanyokres", "Tpokresd", [](QDialog* d) {
      // Focus lands only in an active window, so the test waits for activation before checking it.
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), d->findChild<QLineEdit*>("od"));
      d->findChild<QLineEdit*>("od")->setText("31-12-2011");
      d->findChild<QLineEdit*>("dod")->setText("01-06-2011");
      pressOk(d);
    });
    // The reversed entry (from 31-12, to 01-06) is swapped into 01-06 to 31-12.
    QCOMPARE(fieldText(&forecast, "pdata"), QString("Od 01-06-2011 do 31-12-2011"));
    QCOMPARE(forecast.findChild<QLabel*>("typprognozy")->text(), QString("Na dany okres"));
    clickAndAnswer(&forecast, "podanyokres", "Tpokresd", [](QDialog* d) {
      // The fields keep the text as typed; only the span was swapped.
      QCOMPARE(d->findChild<QLineEdit*>("od")->text(), QString("31-12-2011"));
      QCOMPARE(d->findChild<QLineEdit*>("dod")->text(), QString("01-06-2011"));
      d->findChild<QLineEdit*>("od")->clear();
      d->findChild<QLineEdit*>("dod")->clear();
      pressOk(d);
    });
    // With both fields empty, both ends become today, 15-03-2011.
    QCOMPARE(fieldText(&forecast, "pdata"), QString("Od 15-03-2011 do 15-03-2011"));
  }

  // A day the calendar has not is refused with "Niepoprawna data"; the
  // dialog stays open with the focus in that field until it is mended.
  void rangeDialogRefusesADayTheCalendarHasNot() {
    BalanceTab balance(*session_, fixed_.formats);
    QString refusal;
    clickAndAnswer(&balance, "podanyokres", "Tbokresd", [&](QDialog* d) {
      auto* from = d->findChild<QLineEdit*>("od");
      from->setText("31-02-2011");
      d->findChild<QLineEdit*>("dod")->setText("10-03-2011");
      // The refusal opens inside the range dialog's OK handling, so a nested answerModalDialog
      // answers it while the outer answer is still running.
      testing_support::answerModalDialog(
          "Tdinformacja",
          [&](QDialog* info) {
            refusal = info->findChild<QLabel*>("komunikat")->text();
            info->accept();
          },
          [&] { pressOk(d); });
      // After the refusal, the range dialog is still open with the focus back in the bad field.
      QVERIFY(d->isVisible());
      QCOMPARE(d->focusWidget(), from);
      from->setText("28-02-2011");
      pressOk(d);
    });
    QCOMPARE(refusal, QString("Niepoprawna data"));
    QCOMPARE(fieldText(&balance, "bdata"), QString("Od 28-02-2011 do 10-03-2011"));
  }

  void enterInTheListActsAsOk() {
    BalanceTab balance(*session_, fixed_.formats);
    clickAndAnswer(&balance, "roczny", "Tbrokd", [](QDialog* d) {
      QComboBox* years = list(d, "rokCombo");
      years->setCurrentText("2005");
      // Return in the year list closes the dialog as OK would, so the span becomes 2005.
      QTest::keyClick(years, Qt::Key_Return);
    });
    QCOMPARE(fieldText(&balance, "bdata"), QString("Od 01-01-2005 do 31-12-2005"));
  }

 private:
  // Holds the clock fixed at 15 March 2011 with its Formats; every tab in these tests is built on
  // it.
  testing_support::FixedFormats fixed_;
  std::unique_ptr<budget::Session> session_;
};

// QTEST_MAIN supplies main and runs each private slot, with init before each one.
QTEST_MAIN(AnalysisDialogsTest)
#include "analysis_dialogs_test.moc"
