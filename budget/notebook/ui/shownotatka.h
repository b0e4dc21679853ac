#pragma once
// The window "Notatka" that shows one due note while a database opens; the
// note can be deleted from it.

#include <QDialog>

#include "budget/data/side_files.h"
#include "budget/notebook/notes.h"
#include "common/formats.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace budget::ui {

class Tshownotatka : public QDialog {
  Q_OBJECT

 public:
  explicit Tshownotatka(const common::Formats& formats, QWidget* parent = nullptr);

  // Shows note number, centred on the main window with its place among the
  // reminders in the caption; true when it was closed by "  Usuń         ".
  bool showNote(int number, const Note& note, ReminderPlace place = {});
  int shownNumber() const { return number_; }

 signals:
  void helpRequested();

 private:
  const common::Formats& formats_;
  int number_ = 0;
  bool deleteChosen_ = false;
  QLineEdit* date_;
  QPlainTextEdit* text_;
  QPushButton* ok_;
  QPushButton* delete_;
  QPushButton* help_;
};

}  // namespace budget::ui
