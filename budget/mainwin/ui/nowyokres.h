#pragma once
// "Dodaj nowy okres": the new period's name and what it carries over from
// the period it follows.

#include <QDialog>
#include <optional>

#include "budget/mainwin/options_interaction.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace budget::ui {

class Tnowyokres : public QDialog {
  Q_OBJECT

 public:
  explicit Tnowyokres(QWidget* parent = nullptr);

  // Shows the proposal (the name selected, every box ticked as proposed);
  // the form on "&OK", nothing on "Anuluj" or Escape. "&OK" waits for a
  // name that is not blank.
  std::optional<NewPeriodForm> ask(const NewPeriodForm& proposal, const QString& fromName);

 private:
  QLineEdit* nazwa_;
  QGroupBox* carried_;
  QCheckBox* salda_;
  QCheckBox* dlugi_;
  QCheckBox* plany_;
  QPushButton* ok_;
};

}  // namespace budget::ui
