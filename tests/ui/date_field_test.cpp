// The shared date field under the offscreen platform.
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "common/ui/date_field.h"
#include "tests/support/fixed_clock.h"

class DateFieldTest : public QObject {
  Q_OBJECT

 private:
  testing_support::FixedFormats fixed_;

 private slots:
  void tabLeavesTheField() {
    QWidget form;
    auto* date = new common::ui::DateField(fixed_.formats, "data");
    auto* amount = new QLineEdit;
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(date);
    layout->addWidget(amount);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    date->edit()->setFocus();
    QTest::keyClick(date->edit(), Qt::Key_Tab);
    QVERIFY(amount->hasFocus());
  }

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
