/*
 * Builds the buttons and window settings that the notebook dialogs share, so those dialogs look
 * and behave alike.
 */
#include "budget/notebook/ui/notebook_widgets.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "common/ui/bold_font.h"

namespace budget::ui {

QPushButton* notebookButton(const QString& caption, const char* name, const QString& hint) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Buttons are not auto-default, so Enter does not press whichever button last had focus; a
  // window picks its default explicitly, as Tshownotatka does with OK.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
    button->setStatusTip(hint);
  }
  return button;
}

QPushButton* pagingButton(const QString& caption, const char* name, const QString& hint) {
  QPushButton* button = notebookButton(caption, name, hint);
  common::ui::makeBold(button);
  return button;
}

void makeFixedToolWindow(QDialog* dialog, const QString& caption) {
  dialog->setWindowTitle(caption);
  dialog->setModal(true);
  dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The size is fixed only if a layout already exists, so callers build it first.
  if (dialog->layout()) dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace budget::ui
