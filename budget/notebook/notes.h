#pragma once
// The thirty notes of a database: the paging of the notes window, how the
// note on screen is stored when the user leaves it, and which notes are due
// when a database is opened.

#include <string>
#include <string_view>

#include "budget/data/session.h"
#include "common/formats.h"
#include "common/messages.h"

namespace budget {

// What the notes window holds for the note on screen (Windows-1250, line
// breaks as the editor has them).
struct NoteOnScreen {
  std::string text;
  std::string date;
};

// Stores a note as the user left it: a text that is not blank keeps its
// first 255 characters (line breaks as CR LF) and a date, today's when the
// field cannot be read; a blank text empties the note, date included.
void storeNote(Note& note, const NoteOnScreen& onScreen, const common::Formats& formats);

// The note window's fields for a stored note.
NoteOnScreen noteOnScreen(const Note& note);

// The notes window "Notatki": it always opens on note 1; every move stores
// the note on screen first.
class NotesPager {
 public:
  NotesPager(Notes& notes, const common::Formats& formats);

  int number() const { return number_; }
  // The window is shown: note 1.
  NoteOnScreen start();
  // "<<" and ">>": store, then the previous or next note, wrapping 1 <-> 30.
  NoteOnScreen previous(const NoteOnScreen& onScreen);
  NoteOnScreen next(const NoteOnScreen& onScreen);
  // The window closes ("&OK", Escape, the close box).
  void leave(const NoteOnScreen& onScreen);
  // "  Wyczyść      ": true when the user agreed and the note is emptied.
  bool clear(common::MessageDialogs& messages);

 private:
  NoteOnScreen move(const NoteOnScreen& onScreen, int step);
  Note& current() { return notes_[static_cast<std::size_t>(number_ - 1)]; }

  Notes& notes_;
  const common::Formats& formats_;
  int number_ = 1;
};

// A note is due when its text is not blank and today is not earlier than
// its date; a date that cannot be read (an empty one too) makes it due.
bool isNoteDue(const Note& note, const common::Formats& formats);

// Where one reminder window stands among those shown one after another when
// a database opens: the first of three is "1 z 3".
struct ReminderPlace {
  int number = 1;
  int total = 1;
};

// A reminder window's caption with its place: "Notatka (1 z 3)".
std::string reminderCaption(std::string_view caption, ReminderPlace place);

// A note's date as the note windows show it: a date without any digit (empty,
// or the separators alone) shows as the blank date mask "  -  -    ".
std::string shownNoteDate(std::string_view date, char dateSeparator);

// The window "Notatka" that shows one due note.
class DueNoteWindow {
 public:
  virtual ~DueNoteWindow() = default;
  // Shows note number (1..30) at its place among the reminders; true when
  // the user pressed "  Usuń         ".
  virtual bool showDueNote(int number, const Note& note, ReminderPlace place) = 0;
};

// Shows every due note in note order; a note deleted in its window is
// emptied and the period marked modified, so the next save drops it.
// remindersAfter: the reminders that follow the notes, counted in each
// window's place. Returns the number of notes shown.
int showDueNotes(Session& session, const common::Formats& formats, DueNoteWindow& window,
                 int remindersAfter = 0);

}  // namespace budget
