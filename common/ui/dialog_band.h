#pragma once
// The black band with a bold white caption across the top of the program's
// dialogs (object name "naglowek").

#include <QString>

class QLabel;

namespace common::ui {

QLabel* dialogBand(const QString& text);

}  // namespace common::ui
