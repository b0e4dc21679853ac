#pragma once
// Bold captions: the widget keeps its own font family, in bold.

class QWidget;

namespace common::ui {

// Sets the widget's font to bold, at its current size.
void makeBold(QWidget* widget);
// Sets the widget's font to bold at the given point size.
void makeBold(QWidget* widget, int pointSize);

}  // namespace common::ui
