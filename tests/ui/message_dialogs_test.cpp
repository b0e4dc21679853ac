// The program's two reused message dialogs under the offscreen platform.
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include "common/ui/message_dialogs.h"
#include "tests/support/modal_dialogs.h"

using testing_support::answerModalDialog;

class MessageDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The same QtMessageDialogs object asks twice in a row. The first answer moves focus to "nie"
  // and presses it, and the second question must still open with "tak" focused, so focus left by
  // one showing does not carry into the next.
  void everyQuestionStartsWithTakFocused() {
    QWidget window;
    common::ui::QtMessageDialogs messages(&window);
    bool answer = true;
    answerModalDialog(
        "TDpytanie",
        [](QDialog* dialog) {
          auto* no = dialog->findChild<QPushButton*>("nie");
          no->setFocus();
          QTest::keyClick(no, Qt::Key_Space);
        },
        [&] { answer = messages.askYesNo("Pierwsze?", "Uwaga"); });
    // Space on the focused "nie" button makes askYesNo return false.
    QVERIFY(!answer);
    // Enter on the next, unrelated question answers "Tak".
    answerModalDialog(
        "TDpytanie",
        [](QDialog* dialog) {
          // Focus is read only once the dialog is the active window, because focusWidget is not
          // settled before then.
          QVERIFY(QTest::qWaitForWindowActive(dialog));
          QCOMPARE(dialog->focusWidget(), dialog->findChild<QPushButton*>("tak"));
          QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        },
        [&] { answer = messages.askYesNo("Drugie?", "Uwaga"); });
    QVERIFY(answer);
  }

  // Two showings from the same object must each open with "ok" focused.
  void informationStartsWithOkFocused() {
    QWidget window;
    common::ui::QtMessageDialogs messages(&window);
    for (int showing = 0; showing < 2; ++showing) {
      answerModalDialog(
          "Tdinformacja",
          [](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(dialog->focusWidget(), dialog->findChild<QPushButton*>("ok"));
          },
          [&] { messages.showInfo("Tekst", "Uwaga"); });
    }
  }
};

QTEST_MAIN(MessageDialogsTest)
#include "message_dialogs_test.moc"
