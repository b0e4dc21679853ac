/*
 * Stores and pages the notes window's text and date, decides which notes are due, and shows those
 * in reminder windows. NotesPager keeps the 1-based number of the note on screen. Before every
 * move it writes the screen back into that note, so the text is always stored into the note being
 * left. showDueNotes counts the due notes up front and numbers each window against that total plus
 * the reminders that follow.
 */
#include "budget/notebook/notes.h"

#include "budget/notebook/notebook_text.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {

void storeNote(Note& note, const NoteOnScreen& onScreen, const common::Formats& formats) {
  // A blank text clears the date as well, so an emptied note keeps no leftover date.
  if (isBlankText(onScreen.text)) {
    note.text.clear();
    note.date.clear();
    return;
  }
  note.date = common::normalizeDateOrToday(onScreen.date, formats);
  note.text = noteTextFromEditor(onScreen.text);
}

NoteOnScreen noteOnScreen(const Note& note) {
  return {noteTextForEditor(note.text.view()), note.date.str()};
}

NotesPager::NotesPager(Notes& notes, const common::Formats& formats)
    : notes_(notes), formats_(formats) {}

NoteOnScreen NotesPager::start() {
  number_ = 1;
  return noteOnScreen(current());
}

NoteOnScreen NotesPager::previous(const NoteOnScreen& onScreen) { return move(onScreen, -1); }

NoteOnScreen NotesPager::next(const NoteOnScreen& onScreen) { return move(onScreen, +1); }

NoteOnScreen NotesPager::move(const NoteOnScreen& onScreen, int step) {
  leave(onScreen);
  const int count = static_cast<int>(kNoteCount);
  // Adding count keeps the left operand non-negative before %. With 30 notes, from note 1 with
  // step -1: (0 - 1 + 30) % 30 + 1 = 30. From note 30 with +1: (29 + 1 + 30) % 30 + 1 = 1.
  number_ = (number_ - 1 + step + count) % count + 1;
  return noteOnScreen(current());
}

void NotesPager::leave(const NoteOnScreen& onScreen) { storeNote(current(), onScreen, formats_); }

bool NotesPager::clear(common::MessageDialogs& messages) {
  if (!messages.askYesNo(common::cp("Czy usunąć notatkę ?"), "Usuwanie notatki")) return false;
  current().text.clear();
  current().date.clear();
  return true;
}

std::string shownNoteDate(std::string_view date, char dateSeparator) {
  const bool hasDigit = date.find_first_of("0123456789") != std::string_view::npos;
  return hasDigit ? std::string(date) : common::blankDateText(dateSeparator).str();
}

bool isNoteDue(const Note& note, const common::Formats& formats) {
  if (isBlankText(note.text.view())) return false;
  return common::compareDateText(common::todayText(formats).view(), note.date.view()) !=
         common::DateOrder::Earlier;
}

std::string reminderCaption(std::string_view caption, ReminderPlace place) {
  return std::string(caption) + " (" + std::to_string(place.number) + " z " +
         std::to_string(place.total) + ")";
}

int showDueNotes(Session& session, const common::Formats& formats, DueNoteWindow& window,
                 int remindersAfter) {
  int due = 0;
  // The total is fixed before any window opens, so a note deleted along the way still counts in
  // the totals of later captions.
  for (const Note& note : session.notes) due += isNoteDue(note, formats) ? 1 : 0;
  int shown = 0;
  for (std::size_t n = 0; n < kNoteCount; ++n) {
    Note& note = session.notes[n];
    if (!isNoteDue(note, formats)) continue;
    ++shown;
    if (window.showDueNote(static_cast<int>(n) + 1, note, {shown, due + remindersAfter})) {
      note.text.clear();
      note.date.clear();
      session.periodModified = true;
    }
  }
  return shown;
}

}  // namespace budget
