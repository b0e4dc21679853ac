// A program that starts, paints its window once and exits: either the
// smallest Qt Widgets window or the grosiwo main window, depending on how it
// is built. bench_startup times whole runs of both.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

#ifdef PROBE_MAIN_WINDOW
#include <filesystem>
#include <fstream>

#include "budget/mainwin/ui/mainwin.h"
#else
#include <QLabel>
#endif

namespace {

class QuitOnFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Ends the process as soon as the painting is done, before anything the
    // program schedules after its first paint, and without tear-down.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitOnFirstPaint quit;
#ifdef PROBE_MAIN_WINDOW
  // A settings file that asks nothing at start-up, in a folder of its own.
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "grosiwo-startup-probe";
  fs::create_directories(dir);
  std::ofstream(dir / "grosiwo.ini")
      << "[OPTIONS]\r\npytajOostatniaBaze=0\r\npytajPrzedZamknieciem=0\r\n"
         "[REOPEN]\r\nF1=/nie/ma/takiej.gwb\r\n";
  budget::ui::TmainSetup setup;
  setup.folders = {dir, dir, dir, dir};
  budget::ui::Tmain window(std::move(setup));
#else
  QLabel window("Hello");
#endif
  app.installEventFilter(&quit);  // the first paint of any of its widgets
  window.show();
  return app.exec();
}
