#pragma once
// Drop-down lists that open as a short scrolling list under the field, so
// that long lists (sixty expense groups, the description dictionary) fit a
// 768-pixel-high screen whatever the style would do with them.

class QComboBox;

namespace common::ui {

// Shows at most items entries at a time, with a scroll bar for the rest.
void limitVisibleItems(QComboBox* list, int items);

}  // namespace common::ui
