/*
 * Makes the widgets that the chart windows share: plain-text labels, the bold sunken title panel
 * and the row holding the OK and help buttons. The buttons are parented to the window. The
 * returned layout still has to be added to a layout by the caller.
 */
#include "budget/charts/ui/chart_window_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/ui/bold_font.h"

namespace budget::ui {

QLabel* chartText(const QString& text, const char* objectName) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  if (objectName) label->setObjectName(QString::fromLatin1(objectName));
  return label;
}

QLabel* chartTitlePanel() {
  QLabel* panel = chartText(QString(), "tytul");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(4);
  common::ui::makeBold(panel);
  return panel;
}

QLayout* chartButtons(QDialog* window, const std::function<void()>& help) {
  auto* ok = new QPushButton(QStringLiteral("    &OK"), window);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  // OK accepts the dialog, closing it with an accepted result.
  QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
  auto* helpButton = new QPushButton(QStringLiteral(" Pomoc"), window);
  helpButton->setObjectName(QStringLiteral("pomoc"));
  // Not auto-default, so Enter keeps going to OK.
  helpButton->setAutoDefault(false);
  // help runs with window as context, so the connection is dropped once window is destroyed.
  QObject::connect(helpButton, &QPushButton::clicked, window, help);
  auto* row = new QHBoxLayout;
  // The stretch first pushes both buttons to the right.
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(helpButton);
  return row;
}

}  // namespace budget::ui
