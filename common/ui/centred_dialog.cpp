/*
 * Moves a window so its frame's centre meets the centre of its parent's top-level window or,
 * failing that, the primary screen's free area.
 */
#include "common/ui/centred_dialog.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace common::ui {

void centreOnParentWindow(QWidget* window) {
  window->adjustSize();
  const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  QRect area;
  if (parent && parent->isVisible()) {
    area = parent->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  } else {
    // No visible parent and no screen: the position is left as it is.
    return;
  }
  QRect frame = window->frameGeometry();
  frame.moveCenter(area.center());
  window->move(frame.topLeft());
}

}  // namespace common::ui
