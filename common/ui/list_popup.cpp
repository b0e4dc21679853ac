#include "common/ui/list_popup.h"

#include <QComboBox>

namespace common::ui {

void limitVisibleItems(QComboBox* list, int items) {
  list->setMaxVisibleItems(items);
  // Some styles open the list over the whole screen and ignore the limit;
  // this property makes every style keep to it.
  list->setStyleSheet("QComboBox { combobox-popup: 0; }");
}

}  // namespace common::ui
