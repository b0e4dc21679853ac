/*
 * Catches errors that escape event delivery or a guarded action. It shows them through the
 * installed reporter, or in a warning box over the active window when no reporter is installed,
 * and the event loop then carries on.
 */
#include "common/ui/guarded_application.h"

#include <QMessageBox>
#include <exception>
#include <string>

#include "common/cp1250.h"
#include "common/ui/qtext.h"

namespace common::ui {

std::string programErrorText(std::string_view what) {
  return cp("Błąd programu. Oryginalny komunikat: ") + std::string(what);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    report(error.what());
  } catch (...) {
    // An error that is not a std::exception has no text of its own, so "?" stands for it.
    report("?");
  }
  // An event whose handler threw counts as not handled.
  return false;
}

void GuardedApplication::guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    report(error.what());
  }
}

void GuardedApplication::setErrorReporter(
    std::function<void(std::string_view, std::string_view)> reporter) {
  reporter_ = std::move(reporter);
}

void GuardedApplication::report(std::string_view what) {
  const std::string text = programErrorText(what);
  if (reporter_) {
    // The reporter gets both the message and the title as Windows-1250 text.
    reporter_(text, kProgramErrorTitle);
  } else {
    QMessageBox::warning(activeWindow(), toQt(kProgramErrorTitle), toQt(text));
  }
}

}  // namespace common::ui
