#pragma once

#include <QDialog>

class QLineEdit;

namespace budget::ui {

// Asks for the name of an accounting period.
class Tnazwaokresu : public QDialog {
  Q_OBJECT

 public:
  explicit Tnazwaokresu(QWidget* parent = nullptr);

  // Shows the dialog preset with the name; whatever the field holds when it
  // closes, however it is closed, is the answer.
  QString ask(const QString& name);

 private:
  QLineEdit* nazwa_;
};

}  // namespace budget::ui
