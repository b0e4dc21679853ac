/*
 * Tests DictionaryEditing, which edits its own copy of the description list, and
 * editDescriptionDictionary. The latter hands a DictionaryEditing to a DictionaryEditorView. On OK
 * it stores the edited list in the session and writes the .gwo file beside the database; on Cancel
 * it keeps the old list. ScriptedEditor stands in for the window, and ScriptedMessages answers
 * confirmation prompts in the order given.
 */
#include <gtest/gtest.h>

#include "budget/assistants/dictionary_editing.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
using testing_support::ScriptedMessages;
using Entries = DescriptionDictionary;

TEST(DictionaryEditing, OperationsOnTheCopy) {
  struct Case {
    const char* name;
    std::function<void(DictionaryEditing&)> edit;
    Entries expected;
  };
  // Empty and duplicate texts are accepted, and text over 40 characters is cut to 40. insert goes
  // before the given index, or at the end without one. update and remove without a selection, or
  // past the end, change nothing.
  const Case cases[] = {
      {"add at end", [](DictionaryEditing& e) { e.addAtEnd("c"); }, {"a", "b", "c"}},
      {"add empty text", [](DictionaryEditing& e) { e.addAtEnd(""); }, {"a", "b", ""}},
      {"add duplicate", [](DictionaryEditing& e) { e.addAtEnd("a"); }, {"a", "b", "a"}},
      {"add cuts to 40",
       [](DictionaryEditing& e) { e.addAtEnd(std::string(45, 'x')); },
       {"a", "b", std::string(40, 'x')}},
      {"insert before selected", [](DictionaryEditing& e) { e.insert(1, "n"); }, {"a", "n", "b"}},
      {"insert before first", [](DictionaryEditing& e) { e.insert(0, "n"); }, {"n", "a", "b"}},
      {"insert without selection",
       [](DictionaryEditing& e) { e.insert(std::nullopt, "n"); },
       {"a", "b", "n"}},
      {"update selected", [](DictionaryEditing& e) { e.update(1, "B"); }, {"a", "B"}},
      {"update without selection",
       [](DictionaryEditing& e) { e.update(std::nullopt, "B"); },
       {"a", "b"}},
      {"update out of range", [](DictionaryEditing& e) { e.update(2, "B"); }, {"a", "b"}},
      {"remove selected", [](DictionaryEditing& e) { e.remove(0); }, {"b"}},
      {"remove without selection",
       [](DictionaryEditing& e) { e.remove(std::nullopt); },
       {"a", "b"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh {"a", "b"}.
    DictionaryEditing editing({"a", "b"});
    c.edit(editing);
    EXPECT_EQ(editing.entries(), c.expected) << c.name;
  }
}

TEST(DictionaryEditing, ClearAsksFirst) {
  ScriptedMessages messages;
  // Answers are used in order: the first clear is declined, the second accepted.
  messages.answer({false, true});
  DictionaryEditing editing({"a", "b"});
  EXPECT_FALSE(editing.clearAll(messages));
  EXPECT_EQ(editing.entries().size(), 2u);
  EXPECT_TRUE(editing.clearAll(messages));
  EXPECT_TRUE(editing.entries().empty());
  EXPECT_EQ(messages.shown()[0].text, "Czy chcesz wyczyścić całą listę?");
  EXPECT_EQ(messages.shown()[0].title, "Uwaga");
}

// Plays the editor window: applies the edit, then answers OK or Cancel.
class ScriptedEditor : public DictionaryEditorView {
 public:
  ScriptedEditor(std::function<void(DictionaryEditing&)> edit, bool ok)
      : edit_(std::move(edit)), ok_(ok) {}
  // Records the list before applying the edit, so the test can check that the window sees the
  // session's current dictionary.
  bool editDictionary(DictionaryEditing& editing) override {
    shownEntries = editing.entries();
    edit_(editing);
    return ok_;
  }
  Entries shownEntries;

 private:
  std::function<void(DictionaryEditing&)> edit_;
  bool ok_;
};

TEST(DictionaryEditor, OkWritesTheFileAtOnceCancelKeepsTheDictionary) {
  testing_support::TempDir dir;
  Session session;
  session.path = splitDatabasePath(dir.dir() + "dom.gwb");
  session.dictionary = {"Przykładowy opis"};
  const auto addChleb = [](DictionaryEditing& e) { e.addAtEnd("chleb"); };

  // Cancel leaves the session list alone and creates no .gwo file.
  ScriptedEditor cancelled(addChleb, false);
  EXPECT_FALSE(editDescriptionDictionary(session, cancelled));
  EXPECT_EQ(session.dictionary, Entries{"Przykładowy opis"});
  EXPECT_FALSE(std::filesystem::exists(session.path.file(".gwo")));

  ScriptedEditor accepted(addChleb, true);
  EXPECT_TRUE(editDescriptionDictionary(session, accepted));
  EXPECT_EQ(accepted.shownEntries, Entries{"Przykładowy opis"});
  EXPECT_EQ(session.dictionary, (Entries{"Przykładowy opis", "chleb"}));
  // Every line, the last included, ends with CR LF. The period stays unmodified because the
  // dictionary lives in its own file.
  EXPECT_EQ(common::readWholeFile(session.path.file(".gwo")), "Przykładowy opis\r\nchleb\r\n");
  EXPECT_FALSE(session.periodModified);
}

// The failure reaches the user; the edited list stays for the next try.
TEST(DictionaryEditor, UnwritableFileIsReportedAndTheEditsStay) {
  testing_support::TempDir dir;
  Session session;
  session.path = splitDatabasePath(dir.dir() + "dom.gwb");
  // A directory at the file's path makes the write fail.
  std::filesystem::create_directory(session.path.file(".gwo"));
  ScriptedEditor accepted([](DictionaryEditing& e) { e.addAtEnd("x"); }, true);
  EXPECT_THROW(editDescriptionDictionary(session, accepted), common::FileError);
  // The session already holds the edited list when the write throws.
  EXPECT_EQ(session.dictionary, Entries{"x"});
}

}  // namespace
