#pragma once
// Small pieces the program's dialogs share: a button with its hint, the
// "OK"/cancel row, and running a button's work under the program-wide error
// handler.

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>

namespace common::ui {


// A button with its caption, object name and hint.
QPushButton* dialogButton(const QString& caption, const char* name, const QString& hint = {});

// The right-aligned row of a default "OK" button that accepts the dialog and
// a cancel button that rejects it, both named "ok" and "anuluj".
QHBoxLayout* okCancelRow(QDialog* dialog, const QString& okCaption, const QString& cancelCaption);

// Runs the action; an error escaping it goes to the program-wide error
// handler and the dialog stays open. False when it failed.
bool runGuarded(const std::function<void()>& action);

}  // namespace common::ui
