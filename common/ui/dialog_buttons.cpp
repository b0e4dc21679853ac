/*
 * Builds plain buttons and the OK/cancel row for dialogs, and runs a piece of work under the
 * application's error handler when the application is a GuardedApplication.
 */
#include "common/ui/dialog_buttons.h"

#include <QApplication>
#include <exception>

#include "common/ui/guarded_application.h"

namespace common::ui {

QPushButton* dialogButton(const QString& caption, const char* name, const QString& hint) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Not auto-default, so Enter does not press whichever button last had the focus; only the button
  // made default reacts.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

QHBoxLayout* okCancelRow(QDialog* dialog, const QString& okCaption, const QString& cancelCaption) {
  auto* ok = dialogButton(okCaption, "ok");
  ok->setDefault(true);
  auto* cancel = dialogButton(cancelCaption, "anuluj");
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

bool runGuarded(const std::function<void()>& action) {
  // Without a GuardedApplication the action runs unguarded, and an error it throws reaches the
  // caller.
  auto* app = qobject_cast<common::ui::GuardedApplication*>(QApplication::instance());
  if (!app) {
    action();
    return true;
  }
  bool completed = false;
  // completed is set only after the action returns, so when the action throws and guarded reports
  // the error, the result stays false.
  app->guarded([&] {
    action();
    completed = true;
  });
  return completed;
}

}  // namespace common::ui
