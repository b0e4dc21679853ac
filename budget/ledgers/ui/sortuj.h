#pragma once
// The sort dialogs: order (" Kolejność ") and key (" Względem "). Created
// once, so each shows the last choice; Tsort2 serves the income ledger,
// which has no groups.

#include <QDialog>
#include <optional>

#include "budget/ledgers/ledger_sort.h"

class QRadioButton;

namespace budget::ui {

class Tsort : public QDialog {
  Q_OBJECT

 public:
  explicit Tsort(QWidget* parent, bool withGroups = true);

  // The choice on " &Sortuj"; nothing for "Anuluj" or Esc.
  std::optional<SortChoice> choose();

 private:
  QRadioButton* rosnaco_;
  QRadioButton* malejaco_;
  QRadioButton* daty_;
  QRadioButton* wartosci_;
  QRadioButton* grupy_ = nullptr;
};

class Tsort2 : public Tsort {
  Q_OBJECT

 public:
  explicit Tsort2(QWidget* parent) : Tsort(parent, false) { setObjectName("Tsort2"); }
};

}  // namespace budget::ui
