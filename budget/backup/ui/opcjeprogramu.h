#pragma once
// The program options dialog: three check boxes over the settings file's
// options.

#include <QDialog>

#include "budget/backup/backup_interaction.h"

class QCheckBox;

namespace budget::ui {

class TopcjeProgramu : public QDialog {
  Q_OBJECT

 public:
  explicit TopcjeProgramu(QWidget* parent = nullptr);

  // Shows the options; true and the options as left after "&OK", false
  // (options untouched) after "Anuluj" or Esc.
  bool edit(ProgramOptions& options);

 private:
  QCheckBox* PokazujPoradeDnia_;
  QCheckBox* pytajOostatniaBaze_;
  QCheckBox* pytajPrzedZamknieciem_;
};

}  // namespace budget::ui
