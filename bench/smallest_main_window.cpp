// The smallest Qt main window with a menu bar: the yardstick open_to_paint.sh
// measures the program's start-up against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("&Plik")->addAction("&Zakończ", &app, &QApplication::quit);
  window.resize(790, 580);  // the size grosiwo opens with
  window.show();
  return app.exec();
}
