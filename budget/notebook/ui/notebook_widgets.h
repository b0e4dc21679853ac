#pragma once
// Pieces the notebook's windows share: the black band at the top, the grey
// strip beside the buttons, buttons with their hints, and fixed tool windows.

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

namespace budget::ui {


// A button with its caption, object name and hint (also the status text).
QPushButton* notebookButton(const QString& caption, const char* name, const QString& hint = {});

// A bold "<<" / ">>" button.
QPushButton* pagingButton(const QString& caption, const char* name, const QString& hint);

// A modal, fixed-size tool window with the given caption.
void makeFixedToolWindow(QDialog* dialog, const QString& caption);

}  // namespace budget::ui
