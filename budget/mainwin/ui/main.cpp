#include <QApplication>

#include "budget/mainwin/ui/mainwin.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  budget::ui::Tmain window;
  window.show();
  return app.exec();
}
