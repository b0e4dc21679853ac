#pragma once

#include <QDialog>
#include <optional>

#include "budget/mainwin/options_interaction.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace budget::ui {

// Chooses the period the planned expenses are copied to.
class TwybierzOkres : public QDialog {
  Q_OBJECT

 public:
  explicit TwybierzOkres(QWidget* parent = nullptr);

  // Lists the target periods; the chosen list position and whether to move
  // the rows, or nothing unless the dialog ended with "&Kopiuj".
  std::optional<PlannedCopyChoice> choose(const QStringList& periodNames);

 private:
  QListWidget* okresy_;
  QCheckBox* przeniesc_;
  QPushButton* kopiuj_ = nullptr;
};

}  // namespace budget::ui
