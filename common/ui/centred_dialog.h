#pragma once
// Placing a dialog before it is shown.

class QWidget;

namespace common::ui {

// Centres the window on the window of its parent when that one is on
// screen, else on the screen: windows shown one after another then come up
// in one place rather than wherever the window system puts each.
void centreOnParentWindow(QWidget* window);

}  // namespace common::ui
