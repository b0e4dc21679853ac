#pragma once

#include <QDialog>

class QLabel;

namespace budget::ui {

// The last question before a whole database is deleted.
class Tusuwaniebazy : public QDialog {
  Q_OBJECT

 public:
  explicit Tusuwaniebazy(QWidget* parent = nullptr);

  // Names the database and its owner; true for "Tak", false for "Nie" or Esc.
  bool confirm(const QString& databaseName, const QString& ownerName);

 private:
  QLabel* database_;
  QLabel* owner_;
};

}  // namespace budget::ui
