// The notes: storing the note on screen, paging, clearing, which notes are
// due, and a note deleted at opening that is gone from the saved file.

#include "budget/notebook/notes.h"

#include <gtest/gtest.h>

#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

// The fixed formats pin today at 15-03-2011. The pager pages the same Notes object the test fills
// through note().
struct NotesTest : ::testing::Test {
  testing_support::FixedFormats fixed;  // today 15-03-2011
  Notes notes;
  NotesPager pager{notes, fixed.formats};

  // One-based, matching pager.number() and the note numbers the due-note window receives.
  Note& note(int n) { return notes[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(NotesTest, StoringTheNoteOnScreen) {
  struct Case {
    const char* text;
    const char* date;
    const char* storedText;
    const char* storedDate;
  };
  // A blank mask or an unreadable date is stored as today, and slashes are stored as dashes. A
  // typed LF is stored as CR LF. Text made only of blanks and line breaks clears the date as well.
  const Case cases[] = {
      {"czynsz", "20-03-2011", "czynsz", "20-03-2011"},
      {"czynsz", "  -  -    ", "czynsz", "15-03-2011"},  // blank date: today
      {"czynsz", "3-1-2011", "czynsz", "15-03-2011"},    // unreadable: today
      {"  a\nb  ", "01/02/2011", "  a\r\nb  ", "01-02-2011"},  // as typed, CR LF kept in the file
      {" \n \n\t", "20-03-2011", "", ""},                 // only blanks and line breaks
      {"", "20-03-2011", "", ""},
  };
  for (const Case& c : cases) {
    // Starting from a filled note shows that storing overwrites both fields, even with empty
    // input.
    Note stored{"stare", "01-01-2011"};
    storeNote(stored, {c.text, c.date}, fixed.formats);
    EXPECT_EQ(stored.text.str(), c.storedText) << c.text;
    EXPECT_EQ(stored.date.str(), c.storedDate) << c.text;
  }
}

TEST_F(NotesTest, TextsKeepTheirFirst255Characters) {
  Note stored;
  // 300 typed characters are cut to 255, and the screen shows back exactly those 255.
  storeNote(stored, {std::string(300, 'x'), ""}, fixed.formats);
  EXPECT_EQ(stored.text.size(), 255u);
  EXPECT_EQ(noteOnScreen(stored).text, std::string(255, 'x'));
}

TEST_F(NotesTest, PagingWrapsAndStoresTheNoteLeft) {
  note(30) = {"trzydziesta", "01-01-2011"};
  note(2) = {"druga", "02-01-2011"};
  EXPECT_EQ(pager.start().text, "");
  // Going back from note 1 wraps to note 30, the last. The screen's contents are stored into note
  // 1 first, and its blank date becomes today.
  NoteOnScreen shown = pager.previous({"pierwsza", ""});
  EXPECT_EQ(pager.number(), 30);
  EXPECT_EQ(shown.text, "trzydziesta");
  EXPECT_EQ(note(1).text.str(), "pierwsza");
  EXPECT_EQ(note(1).date.str(), "15-03-2011");
  // Going forward from note 30 wraps to note 1 and stores the edited text into note 30.
  shown = pager.next({"trzydziesta!", "01-01-2011"});
  EXPECT_EQ(pager.number(), 1);
  EXPECT_EQ(note(30).text.str(), "trzydziesta!");
  shown = pager.next(shown);
  EXPECT_EQ(pager.number(), 2);
  EXPECT_EQ(shown.date, "02-01-2011");
  // Leaving stores the note on screen; an empty text clears the stored date too.
  pager.leave({"", "02-01-2011"});
  EXPECT_TRUE(note(2).text.empty());
  EXPECT_TRUE(note(2).date.empty());
  // Every showing starts again at note 1.
  EXPECT_EQ(pager.start().text, "pierwsza");
  EXPECT_EQ(pager.number(), 1);
}

TEST_F(NotesTest, ClearingAsksFirst) {
  note(1) = {"kupić chleb", "01-01-2011"};
  pager.start();
  testing_support::ScriptedMessages messages;
  // The first question is answered no and the second yes; clear returns whether the note was
  // actually emptied.
  messages.answer({false, true});
  EXPECT_FALSE(pager.clear(messages));
  EXPECT_EQ(note(1).text.str(), "kupić chleb");
  EXPECT_TRUE(pager.clear(messages));
  EXPECT_TRUE(note(1).text.empty());
  EXPECT_TRUE(note(1).date.empty());
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, "Czy usunąć notatkę ?");
  EXPECT_EQ(messages.shown()[0].title, "Usuwanie notatki");
}

TEST_F(NotesTest, WhichNotesAreDue) {
  struct Case {
    const char* text;
    const char* date;
    bool due;
  };
  // A note is due when dated today or earlier, or when its date is empty or unreadable. A note
  // whose text is empty or only whitespace is never due, whatever its date.
  const Case cases[] = {
      {"jutro", "16-03-2011", false},  {"dziś", "15-03-2011", true},
      {"wczoraj", "14-03-2011", true}, {"dawno", "31-12-2010", true},
      {"bez daty", "", true},          {"zła data", "1x-03-2011", true},
      {" \r\n ", "01-01-2011", false}, {"", "01-01-2011", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNoteDue(Note{c.text, c.date}, fixed.formats), c.due) << c.text;
  }
}

// Records the note windows and presses "Usuń" on the chosen notes.
struct DeletingWindow : DueNoteWindow {
  // shown records the one-based numbers in the order the windows appear. The return value tells
  // the caller that the delete button was pressed, which happens only for numbers listed in
  // toDelete.
  std::vector<int> shown;
  std::vector<int> toDelete;
  bool showDueNote(int number, const Note&, ReminderPlace) override {
    shown.push_back(number);
    return std::find(toDelete.begin(), toDelete.end(), number) != toDelete.end();
  }
};

TEST(NoteDates, AnEmptyDateShowsTheBlankMask) {
  // An empty date, a lone separator pair, an empty mask and plain blanks all show as the blank
  // mask built with the given separator.
  for (const char* empty : {"", "--", "  -  -    ", "   "}) {
    EXPECT_EQ(shownNoteDate(empty, '-'), "  -  -    ") << '"' << empty << '"';
  }
  EXPECT_EQ(shownNoteDate("", '.'), "  .  .    ");
  EXPECT_EQ(shownNoteDate("05-03-2011", '-'), "05-03-2011");
  EXPECT_EQ(shownNoteDate("5-3-11", '-'), "5-3-11");  // shown as stored, never altered
}

TEST_F(NotesTest, DueNotesAreShownInOrderAndUsunDeletesUntilTheNextSave) {
  testing_support::TempDir dir;
  Session session;
  session.notes[0] = {"jutro", "16-03-2011"};
  session.notes[3] = {"dziś", "15-03-2011"};
  // The blank mask is stored as today, so note 7 is due, while note 1, dated tomorrow, is skipped.
  // Indices 3, 6 and 29 appear as numbers 4, 7 and 30.
  storeNote(session.notes[6], {"bez daty", "  -  -    "}, fixed.formats);
  session.notes[29] = {"stara", "01-01-2000"};
  DeletingWindow window;
  window.toDelete = {4};
  showDueNotes(session, fixed.formats, window);
  EXPECT_EQ(window.shown, (std::vector<int>{4, 7, 30}));
  // Deleting note 4 empties it in memory and marks the period modified, so the next save drops it.
  EXPECT_TRUE(session.periodModified);
  EXPECT_TRUE(session.notes[3].text.empty());

  const std::string file = dir.dir() + "dom.snt";
  common::writeFileAtomically(file, encodeNotes(session.notes));
  Session reopened;
  // The leftover note 4 must be overwritten by the saved empty note, otherwise it would be shown
  // again.
  reopened.notes[3] = {"resztka", "01-01-2011"};
  readNotes(file, reopened.notes);
  window.shown.clear();
  window.toDelete.clear();
  showDueNotes(reopened, fixed.formats, window);
  EXPECT_EQ(window.shown, (std::vector<int>{7, 30}));
  // A walk that deletes nothing leaves the reopened session unmodified.
  EXPECT_FALSE(reopened.periodModified);
}

}  // namespace
