/*
 * Tests group-name editing and the export and import of group names. The editor's 60 rows map to
 * group codes 1 to 61, skipping code 31, which keeps its "DOKONANE" name. Names the user stores
 * are cut or padded to ten characters in cp1250, and storing them marks the period as modified.
 * Cancelling the editor keeps the names unless defaults were restored during the dialog after the
 * user agreed. An export followed by an import gives back identical names. An import that is
 * cancelled or too short changes nothing, and the short file throws FileError.
 */
#include <gtest/gtest.h>

#include "budget/mainwin/database_options.h"
#include "budget/mainwin/group_editing.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/mainwin/options_fixture.h"

namespace {

using namespace budget;
using testing_support::OptionsFixture;

// Codes 1 to 30 map one to one; from 31 on they shift by one, so 31→32 and 60→61, and code 31
// never appears as a row.
TEST(GroupEditor, RowsSkipTheDoneGroup) {
  EXPECT_EQ(groupEditorCode(1), 1);
  EXPECT_EQ(groupEditorCode(30), 30);
  EXPECT_EQ(groupEditorCode(31), 32);
  EXPECT_EQ(groupEditorCode(60), 61);

  OptionsFixture f(1);
  GroupEditing editing(f.session, f.ui);
  const GroupEditorRows rows = editing.rows();
  // Rows are cp1250 strings, so they are converted before being compared with UTF-8 literals;
  // rows[0] is code 1.
  EXPECT_EQ(common::cp1250ToUtf8(rows[0]), "ŻYWNOŚĆ   ");
  // rows is 0-based: rows[29] is code 30 and rows[30] is code 32.
  EXPECT_EQ(rows[29], "INNE15");
  EXPECT_EQ(rows[30], "INNE16");
  EXPECT_EQ(rows[59], "INNE45");
}

TEST(GroupEditor, OkStoresNamesPaddedToTenCharacters) {
  OptionsFixture f(1);
  // rows[0], rows[30] and rows[59] land on codes 1, 32 and 61.
  f.ui.groupEditor = [](GroupEditing& editing) {
    GroupEditorRows rows = editing.rows();
    rows[0] = "DOMY";
    rows[30] = "BARDZO DLUGA NAZWA";
    rows[59] = "";
    return std::optional(rows);
  };
  EXPECT_TRUE(f.options().editGroups());
  const GroupNames& names = f.session.db().groupNames;
  EXPECT_EQ(names[1], "DOMY      ");
  // "BARDZO DLUGA NAZWA" is cut to its first ten characters, and the empty row becomes ten blanks.
  EXPECT_EQ(names[32], "BARDZO DLU");
  EXPECT_EQ(names[61], "          ");
  // Untouched rows are stored padded as well, and code 31 keeps its name.
  EXPECT_EQ(names[16], "INNE1     ");
  EXPECT_EQ(names[31], "DOKONANE  ");
  EXPECT_TRUE(f.session.periodModified);
}

TEST(GroupEditor, CancelKeepsNamesButDefaultsStayRestored) {
  OptionsFixture f(1);
  f.session.db().groupNames[2] = "MOJA";
  // A nullopt result is a cancel; runGroupEditor then returns false and nothing is marked
  // modified.
  f.ui.groupEditor = [](GroupEditing&) { return std::optional<GroupEditorRows>(); };
  EXPECT_FALSE(runGroupEditor(f.session, f.ui));
  EXPECT_EQ(f.session.db().groupNames[2], "MOJA");
  EXPECT_FALSE(f.session.periodModified);

  // The answers are used in order: the first restoreDefaults question gets no, the second gets
  // yes.
  f.ui.messages.answer({false, true});
  f.ui.groupEditor = [](GroupEditing& editing) {
    EXPECT_FALSE(editing.restoreDefaults());
    EXPECT_EQ(editing.rows()[1], "MOJA");
    EXPECT_TRUE(editing.restoreDefaults());
    EXPECT_EQ(common::cp1250ToUtf8(editing.rows()[1]), "ODZIEŻ    ");
    return std::optional<GroupEditorRows>();
  };
  // The dialog is cancelled after restoring defaults, yet the call returns true and the defaults
  // remain, marked as modified.
  EXPECT_TRUE(runGroupEditor(f.session, f.ui));
  EXPECT_EQ(common::cp1250ToUtf8(f.session.db().groupNames[2]), "ODZIEŻ    ");
  EXPECT_EQ(f.ui.messages.shown()[0].text, "Czy przywrócić domyślne nazwy grup?");
  EXPECT_EQ(f.ui.messages.shown()[0].title, "Grosiwo");
  EXPECT_TRUE(f.session.periodModified);
}

TEST(GroupFiles, ExportThenImportLeavesNamesUnchanged) {
  OptionsFixture f(1);
  GroupNames& names = f.session.db().groupNames;
  // common::cp converts the UTF-8 literal to cp1250, the form in which names are stored.
  names[1] = common::cp("ŻARCIE    ");
  names[45] = "KOT       ";
  const GroupNames before = names;
  const std::string file = f.dir.dir() + "grupy.sgr";
  f.ui.exportFile = file;
  f.options().exportGroups();
  EXPECT_EQ(f.ui.messages.texts(), std::vector<std::string>{"Operację wykonano poprawnie"});

  // Resetting first means the assertions after the import can only pass if it brought the saved
  // names back.
  resetGroupNames(names);
  f.ui.importFile = file;
  EXPECT_TRUE(f.options().importGroups());
  EXPECT_EQ(names, before);
  EXPECT_TRUE(f.session.periodModified);
  EXPECT_EQ(f.ui.messages.texts().back(), "Operację wykonano poprawnie. Wczytano nowy opis grup");
}

TEST(GroupFiles, CancelledOrUnreadableImportChangesNothing) {
  OptionsFixture f(1);
  const GroupNames before = f.session.db().groupNames;
  // importFile is still nullopt, so the chooser returns nothing and the import returns false.
  EXPECT_FALSE(f.options().importGroups());

  const std::string shortFile = f.dir.dir() + "krotki.sgr";
  // 100 bytes is short enough for the import to throw FileError rather than show a message.
  common::writeFileAtomically(shortFile, std::string(100, 'A'));
  f.ui.importFile = shortFile;
  EXPECT_THROW(f.options().importGroups(), common::FileError);
  EXPECT_EQ(f.session.db().groupNames, before);
  EXPECT_FALSE(f.session.periodModified);
  EXPECT_TRUE(f.ui.messages.shown().empty());
}

}  // namespace
