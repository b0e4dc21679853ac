#include "budget/mainwin/ui/mainwin.h"

namespace budget::ui {

Tmain::Tmain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Tmain");
  setWindowTitle(QStringLiteral("Grosiwo 6.0.6 Max    Kontrolowanie domowego budżetu"));
  resize(790, 580);
}

}  // namespace budget::ui
