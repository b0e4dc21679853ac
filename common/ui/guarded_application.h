#pragma once
// The program-wide error handler: an error that escapes an event handler is
// shown as "Błąd programu. Oryginalny komunikat: " followed by its own text,
// with the title "Uwaga", and the program returns to its event loop.

#include <QApplication>
#include <functional>
#include <string>
#include <string_view>

namespace common::ui {

// The error handler's message for an error's own text (Windows-1250).
std::string programErrorText(std::string_view what);
inline constexpr std::string_view kProgramErrorTitle = "Uwaga";

class GuardedApplication : public QApplication {
  Q_OBJECT

 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the message of an escaped error (Windows-1250 text); the main
  // window installs the program's information dialog here.
  void setErrorReporter(
      std::function<void(std::string_view text, std::string_view title)> reporter);

  // Runs an action under the same handler (for code that does not run
  // from an event, such as the start-up steps).
  void guarded(const std::function<void()>& action);

 private:
  void report(std::string_view what);

  std::function<void(std::string_view, std::string_view)> reporter_;
};

}  // namespace common::ui
