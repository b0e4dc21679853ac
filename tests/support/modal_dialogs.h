#pragma once
// Answering the modal dialog an action opens, in Qt tests: the answer runs
// on the dialog once it is up, and a dialog left open is closed so that a
// failed check never hangs the test.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace testing_support {

inline void answerModalDialog(const QString& dialogName,
                              const std::function<void(QDialog*)>& answer,
                              const std::function<void()>& action) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), dialogName);
    answered = true;
    answer(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  action();
  QVERIFY(answered);
}

}  // namespace testing_support
