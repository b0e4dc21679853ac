#pragma once

#include <QMainWindow>

namespace budget::ui {

// The main window of the home-budget program.
class Tmain : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tmain(QWidget* parent = nullptr);
};

}  // namespace budget::ui
