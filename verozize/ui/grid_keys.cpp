/*
 * Catches key events on a grid before the view handles them. For a key whose sequence matches
 * exactly, it runs the registered action; every other key goes on to the normal handling.
 */
#include "verozize/ui/grid_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace verozize::ui {

GridKeys::GridKeys(QAbstractItemView* grid) : QObject(grid) { grid->installEventFilter(this); }

void GridKeys::on(const QKeySequence& key, std::function<void()> action) {
  keys_.emplace_back(key, std::move(action));
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return QObject::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence pressed(key->keyCombination());
  for (const auto& [sequence, action] : keys_) {
    if (sequence.matches(pressed) != QKeySequence::ExactMatch) continue;
    // Taking the override keeps the application's shortcuts away from the key.
    event->accept();
    // The action runs only on the KeyPress event, so a key first offered as ShortcutOverride still
    // fires once, not twice.
    if (event->type() == QEvent::KeyPress) action();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace verozize::ui
