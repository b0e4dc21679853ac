#pragma once

#include <QDialog>

namespace budget::ui {

// The about box: program name and version and a link to the product's site.
class TFabout : public QDialog {
  Q_OBJECT

 public:
  explicit TFabout(QWidget* parent = nullptr);
};

}  // namespace budget::ui
