#pragma once
// The band with a bold caption across the top of the program's
// dialogs (object name "naglowek"), in the palette's highlight colours.

#include <QString>

class QLabel;

namespace common::ui {

QLabel* dialogBand(const QString& text);

}  // namespace common::ui
