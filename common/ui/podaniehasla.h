#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;

namespace common::ui {

// Asks for a new password typed twice.
class Tpodaniehasla : public QDialog {
  Q_OBJECT

 public:
  explicit Tpodaniehasla(QWidget* parent = nullptr);

  // Empties both fields and shows the dialog with the caption; the password
  // when both fields agree, nothing when it was cancelled. Each field takes
  // up to maxLength characters.
  std::optional<QString> ask(const QString& caption, int maxLength = 10);

 public slots:
  // "&OK": closes only when the confirmation matches the password.
  void accept() override;

 private:
  QLineEdit* haslo_;
  QLineEdit* potwierdzenie_;
  QLabel* band_ = nullptr;
};

}  // namespace common::ui
