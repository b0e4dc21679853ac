#pragma once
// The "Stan budżetu" tab: the state of the budget on the day typed in
// `stannadzien`, recomputed on tab entry, on "&Odśwież", and when the day
// field is entered, left or confirmed with Enter.

#include <QWidget>

#include "budget/analysis/budget_status.h"
#include "budget/data/session.h"
#include "common/formats.h"
#include "common/messages.h"

class QLineEdit;

namespace common::ui {
class DateField;
}  // namespace common::ui

namespace budget::ui {

class AnalysisGrid;
class BudgetStatusModel;

class BudgetStatusTab : public QWidget {
  Q_OBJECT

 public:
  BudgetStatusTab(Session& session, const common::Formats& formats,
                  common::MessageDialogs& messages, QWidget* parent = nullptr);

  // Tab entry: the owner and period names, then the status on the day.
  void recompute();
  // The edit menu's "&Kopiuj" and "Zaznacz wszystko".
  void copySelection();
  void selectAll();
  // The grid takes the focus (tab entry).
  void focusGrid();

  AnalysisGrid* grid() const { return grid_; }
  common::ui::DateField* dayField() const { return day_; }

 signals:
  void printRequested();
  void helpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildButtons();
  // "Całkowity Stan budżetu": the latest date of any ledger becomes the day.
  void showLatestDay();

  Session& session_;
  const common::Formats& formats_;
  common::MessageDialogs& messages_;
  BudgetStatusModel* model_;
  AnalysisGrid* grid_;
  common::ui::DateField* day_ = nullptr;
  QLineEdit* owner_ = nullptr;
  QLineEdit* periodName_ = nullptr;
};

}  // namespace budget::ui
