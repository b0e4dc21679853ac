// The shared field checks: text fields that refuse characters the files
// cannot store, and amount fields read on "OK".
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

#include "common/ui/field_checks.h"
#include "tests/support/scripted_messages.h"

namespace {

// Types text as a keyboard would, also characters QTest::keyClicks cannot send.
void typeText(QWidget* widget, const QString& text) {
  // Each character goes as one KeyPress with Key_unknown and the character as its text, so only
  // the text carries it; no KeyRelease follows.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

}  // namespace

class FieldChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void textFieldRefusesCharactersTheFilesCannotStore() {
    QMainWindow window;
    // statusBar() creates the bar on its first call, so it exists before the field reports
    // anything to it.
    window.statusBar();
    QDialog dialog(&window);
    auto* field = new QLineEdit(&dialog);
    common::ui::restrictToCp1250(field);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    typeText(field, "Zażółć €");
    // Ж lies outside the code page and is refused and named in the status bar, while the Polish
    // letters, € and the space pass.
    typeText(field, "Ж");
    QCOMPARE(field->text(), QString("Zażółć €"));
    QVERIFY(window.statusBar()->currentMessage().contains("Ж"));

    // A paste holding one character the code page lacks is refused whole: the text after the emoji
    // is dropped as well.
    QApplication::clipboard()->setText("😀 paste");
    field->paste();
    QCOMPARE(field->text(), QString("Zażółć €"));
    QApplication::clipboard()->setText(" – ok");
    field->paste();
    QCOMPARE(field->text(), QString("Zażółć € – ok"));
  }

  // Unlike the line edit, the memo keeps the storable part of typed or pasted text and takes out
  // only the rest.
  void memoTakesOutWhatTheFilesCannotStore() {
    QMainWindow window;
    window.statusBar();
    QDialog dialog(&window);
    auto* memo = new QPlainTextEdit(&dialog);
    common::ui::restrictToCp1250(memo);
    memo->setPlainText("Linia 1\nLinia 2");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    typeText(memo, " ąЖ");
    QTRY_VERIFY(window.statusBar()->currentMessage().contains("Ж"));
    QApplication::clipboard()->setText("x😀\ny");
    memo->paste();
    // From the pasted text only the emoji goes; the line break stays, and all of it lands after "
    // ą" at the end.
    QTRY_COMPARE(memo->toPlainText(), QString("Linia 1\nLinia 2 ąx\ny"));
    QVERIFY(window.statusBar()->currentMessage().contains("😀"));
  }

  void amountFieldRefusesWhatCannotBeReadAndKeepsTheFocus() {
    QDialog dialog;
    auto* amount = new QLineEdit(&dialog);
    auto* other = new QLineEdit(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(amount);
    layout->addWidget(other);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    testing_support::ScriptedMessages messages;

    // An empty field counts as readable, as do digit groups split by a space, a no-break space or
    // a narrow no-break space, and a minus sign.
    for (const QString typed : {"", "1 234,00", "1\u00A0234,5", "1\u202F234", "-5"}) {
      amount->setText(typed);
      // qPrintable(typed) names the input that failed.
      QVERIFY2(common::ui::acceptAmountField(amount, messages), qPrintable(typed));
    }
    QVERIFY(messages.shown().empty());

    // Focus starts elsewhere so the refusal is seen to bring it back to the amount, with all its
    // text selected and left as typed.
    other->setFocus();
    amount->setText("12,a5");
    QVERIFY(!common::ui::acceptAmountField(amount, messages));
    QCOMPARE(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
    QVERIFY(amount->hasFocus());
    QCOMPARE(amount->selectedText(), QString("12,a5"));
    QCOMPARE(amount->text(), QString("12,a5"));
  }
};

QTEST_MAIN(FieldChecksTest)
#include "field_checks_test.moc"
