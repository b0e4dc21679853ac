#pragma once
// The debt add dialog: the debt row on the upper line and, under a rule,
// its return on a later date as an optional second row. "&OK" closes it only
// when the flow's check accepts the dates.

#include "budget/ledgers/ledger_interaction.h"
#include "budget/ledgers/ui/entry_dialog.h"

namespace budget::ui {

class Tedycjadlugidopisz : public EntryDialog {
  Q_OBJECT

 public:
  Tedycjadlugidopisz(const common::Formats& formats, QWidget* parent);

  // Fully reset from the initial form on every showing.
  std::optional<DebtEntryForm> add(const DebtEntryForm& initial, const QStringList& kinds,
                                   const QStringList& dictionary, const DebtFormCheck& canClose);

 protected:
  bool canClose() override;

 private:
  void followKind(int position);
  DebtEntryForm readDebtForm() const;

  QCheckBox* active_;
  common::ui::DateField* termin_;
  QLineEdit* typ2_;
  QComboBox* opis2_;
  QList<QWidget*> companionControls_;
  DebtFormCheck check_;
};

}  // namespace budget::ui
