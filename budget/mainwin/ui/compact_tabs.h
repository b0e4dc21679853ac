#pragma once
// The main window's notebook holds twelve tabs that must all be visible at
// the window's initial width with the desktop's ordinary font: the tab row
// alone gets narrower tab margins, and only if that is not enough, a
// slightly smaller font. The rest of the program keeps the user's font.

class QTabWidget;

namespace budget::ui {

// Narrows the tab margins of the notebook and fits its tab row into
// width pixels.
void makeTabsCompact(QTabWidget* notebook, int width);

}  // namespace budget::ui
