#pragma once
// The reminder "Przypomnienie": one due planned expense in a one-row grid
// and five buttons for what to do with it.

#include <QAbstractTableModel>
#include <QDialog>

#include "budget/notebook/due_reminders.h"

class QPushButton;
class QTableView;

namespace budget::ui {

// The reminder's one grid row: "Termin", "Wartość", "Grupa", "Opis".
class ReminderRowModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setRow(const ReminderRow& row);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ReminderRow row_;
};

class Tterminplan : public QDialog {
  Q_OBJECT

 public:
  explicit Tterminplan(QWidget* parent = nullptr);

  // Shows the row, centred on the main window with its place among the
  // reminders in the caption, and waits for the user's choice; the close box
  // leaves the row as it is, Escape stops the reminders.
  ReminderChoice ask(const ReminderRow& row, ReminderPlace place = {});

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* choiceButton(const char* caption, const char* name, const char* hint,
                            ReminderChoice choice);
  void fitGroupColumn();

  ReminderRowModel* model_;
  QTableView* grid_;
  ReminderChoice choice_ = ReminderChoice::Leave;
};

}  // namespace budget::ui
