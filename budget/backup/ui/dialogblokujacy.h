#pragma once
// The lock dialog: while it is up the main window is hidden; it closes only
// when the field holds the lock password.

#include <QDialog>
#include <functional>
#include <string_view>

class QLineEdit;

namespace budget::ui {

class Tdialogblokujacy : public QDialog {
  Q_OBJECT

 public:
  explicit Tdialogblokujacy(QWidget* parent = nullptr);

  // Empties the field and stays up until a typed text passes the check
  // (which takes Windows-1250 text).
  void hold(const std::function<bool(std::string_view)>& isRightPassword);

 public slots:
  // "&OK" or Enter: closes for the right password, otherwise says so.
  void accept() override;

 protected:
  void reject() override {}  // Esc does not unlock
  // Alt+F4 and the window manager's close succeed only with the right password.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool fieldHoldsPassword() const;

  QLineEdit* haslo1_;
  std::function<bool(std::string_view)> isRightPassword_;
};

}  // namespace budget::ui
