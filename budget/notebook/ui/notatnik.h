#pragma once
// The notes window "Notatki": one of the thirty notes at a time, paged with
// "<<" and ">>"; the note on screen is stored whenever it is left.

#include <QDialog>

#include "budget/notebook/notes.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace common::ui {
class DateField;
}

namespace budget::ui {

class Tnotatnik : public QDialog {
  Q_OBJECT

 public:
  Tnotatnik(Notes& notes, const common::Formats& formats, common::MessageDialogs& messages,
            QWidget* parent = nullptr);

  // Shows note 1 and runs the window until it is closed.
  void run();

 signals:
  // "  Drukuj          ": the print panel, preset for the notes.
  void printRequested();
  void helpRequested();

 protected:
  // Closing by "&OK", Escape or the close box stores the note on screen.
  void done(int result) override;

 private:
  void buildLayout();
  void showNote(const NoteOnScreen& note);
  NoteOnScreen onScreen() const;
  void clearNote();
  void keepWithinLimit();

  NotesPager pager_;
  common::MessageDialogs& messages_;
  common::ui::DateField* termin_;
  QLineEdit* number_;
  QPlainTextEdit* text_;
  QPushButton* prev_;
  QPushButton* next_;
  QPushButton* print_;
  QPushButton* clear_;
  QPushButton* ok_;
  QPushButton* help_;
};

// The stored length of a note as the memo holds it: Windows-1250 bytes, a
// line break counted as CR LF.
int storedNoteLength(const QString& memoText);

}  // namespace budget::ui
