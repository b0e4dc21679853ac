#pragma once
// Pieces the three chart windows share: the title panel, the "    &OK" and
// " Pomoc" buttons, plain-text labels.

#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QLayout;

namespace budget::ui {

// A plain-text label (texts from the data are never read as markup).
QLabel* chartText(const QString& text, const char* objectName = nullptr);

// The sunken, bold panel that names what the chart shows.
QLabel* chartTitlePanel();

// "    &OK" (default, closes the window) and " Pomoc" (emits help through
// the given slot).
QLayout* chartButtons(QDialog* window, const std::function<void()>& help);

}  // namespace budget::ui
