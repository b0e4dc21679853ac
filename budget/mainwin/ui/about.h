#pragma once

#include <QDialog>
#include <QIcon>

namespace budget::ui {

// The program's own icon: the main window's and every dialog's.
QIcon programIcon();

// The about box: the program's icon, name and version and a link to the
// product's site.
class TFabout : public QDialog {
  Q_OBJECT

 public:
  explicit TFabout(QWidget* parent = nullptr);
};

}  // namespace budget::ui
