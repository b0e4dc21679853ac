#pragma once
// "Jako rozchód": confirms copying the selected planned expenses into the
// expenses, optionally charging a bank account too. The check box and the
// account list keep their state between uses.

#include <QDialog>
#include <optional>

#include "budget/ledgers/ledger_tools_interaction.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace budget::ui {

class Tdorozchodow : public QDialog {
  Q_OBJECT

 public:
  explicit Tdorozchodow(QWidget* parent);

  // The choice on "&OK"; nothing for "&Anuluj" or Esc.
  std::optional<PlannedToExpenseChoice> ask();

 private:
  QCheckBox* doror_;
  QComboBox* ror_;
  QPushButton* ok_;
};

}  // namespace budget::ui
