#pragma once
// The find dialog of the ledger tabs: modeless, one for all seven. Each
// "Znajdź następny" (Enter, F3) asks for the next match; the main window
// decides where to look.

#include <QDialog>

#include "budget/ledgers/ledger_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace budget::ui {

class Tznajdz : public QDialog {
  Q_OBJECT

 public:
  explicit Tznajdz(QWidget* parent);

  // Shows the dialog (or brings it forward) with its text selected.
  void showFind();
  // What the dialog asks for now (Windows-1250 text).
  SearchRequest request() const;
  // Whether there is a text to look for.
  bool hasText() const;

 signals:
  void findNextRequested();

 private:
  QLineEdit* text_;
  QCheckBox* matchCase_;
  QRadioButton* up_;
  QRadioButton* down_;
  QPushButton* findNext_;
};

}  // namespace budget::ui
