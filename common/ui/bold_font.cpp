/*
 * Both overloads copy the widget's current font, change it and set it back, so family and other
 * settings stay.
 */
#include "common/ui/bold_font.h"

#include <QFont>
#include <QWidget>

namespace common::ui {

void makeBold(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
}

void makeBold(QWidget* widget, int pointSize) {
  QFont font = widget->font();
  font.setPointSize(pointSize);
  font.setBold(true);
  widget->setFont(font);
}

}  // namespace common::ui
