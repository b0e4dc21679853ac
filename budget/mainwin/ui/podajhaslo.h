#pragma once

#include <QDialog>

class QLineEdit;

namespace budget::ui {

// The password prompt shown when a protected database opens. It has no
// cancel button and no close box: the typed text is always compared.
class Tpodajhaslo : public QDialog {
  Q_OBJECT

 public:
  explicit Tpodajhaslo(QWidget* parent = nullptr);

  // Empties the field, shows the dialog and returns what was typed (up to
  // maxLength characters).
  QString ask(int maxLength = 10);

 protected:
  void reject() override {}  // Esc does not close it

 private:
  QLineEdit* haslo1_;
};

}  // namespace budget::ui
