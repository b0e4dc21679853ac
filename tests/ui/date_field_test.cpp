// The shared date field under the offscreen platform.
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "common/ui/date_field.h"
#include "tests/support/fixed_clock.h"

// Each slot builds its own DateField over fixed_.formats, so the only state the slots share is
// fixed_ itself.
class DateFieldTest : public QObject {
  Q_OBJECT

 private:
  testing_support::FixedFormats fixed_;

 private slots:
  // One Tab from the inner edit must land on the amount field, so nothing inside the date field
  // may hold a tab stop after the edit.
  void tabLeavesTheField() {
    QWidget form;
    auto* date = new common::ui::DateField(fixed_.formats, "data");
    auto* amount = new QLineEdit;
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(date);
    layout->addWidget(amount);
    form.show();
    // Focus and key clicks only take effect in the active window, so the slot waits for it before
    // moving the focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    date->edit()->setFocus();
    QTest::keyClick(date->edit(), Qt::Key_Tab);
    QVERIFY(amount->hasFocus());
  }

  // Alt+Down and F4 open the calendar at the field's day; the calendar takes
  // the keyboard, Enter picks, Esc closes, and the focus returns to the field.
  void calendarWorksFromTheKeyboard() {
    QWidget form;
    auto* date = new common::ui::DateField(fixed_.formats, "data");
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(date);
    layout->addWidget(new QLineEdit);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    date->setDateText("30-01-2011");
    date->edit()->setFocus();
    // Counts datePicked: Enter must emit once and Esc never, so the count stays at 1 through both
    // halves of the slot.
    QSignalSpy picked(date, &common::ui::DateField::datePicked);

    QTest::keyClick(date->edit(), Qt::Key_Down, Qt::AltModifier);
    auto* calendar = date->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2011, 1, 30));
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys && (keys == calendar || calendar->isAncestorOf(keys)));
    // Right moves 30 Jan to 31 Jan; PageDown moves a month on, and as February 2011 has no 31st
    // the day becomes 28 Feb 2011, which Return then picks.
    QTest::keyClick(keys, Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_PageDown);
    QTest::keyClick(keys, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(date->dateText(), std::string("28-02-2011"));
    QCOMPARE(picked.count(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), date->edit());

    // F4 opens the same calendar again, which is why the pointer found after Alt+Down is still the
    // one checked.
    QTest::keyClick(date->edit(), Qt::Key_F4);
    QTRY_VERIFY(calendar->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(date->dateText(), std::string("28-02-2011"));
    QCOMPARE(picked.count(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), date->edit());
  }

  // An untouched field reads back with spaces in every digit place and the dashes kept, ten
  // characters like a full date.
  void keepsBlanksWhereNoDigitWasTyped() {
    common::ui::DateField date(fixed_.formats, "data");
    QCOMPARE(date.dateText(), std::string("  -  -    "));
    date.setDateText("05-03-2006");
    QCOMPARE(date.dateText(), std::string("05-03-2006"));
    QCOMPARE(date.calendarButton()->objectName(), QString("dataKalendarz"));
  }
};

QTEST_MAIN(DateFieldTest)
#include "date_field_test.moc"
