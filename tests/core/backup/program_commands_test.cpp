// Restore, the program lock and the program options.

#include <gtest/gtest.h>

#include "budget/backup/program_commands.h"
#include "common/atomic_file.h"
#include "tests/core/backup/scripted_backup.h"
#include "tests/core/mainwin/lifecycle_fixture.h"

namespace {

using namespace budget;
using testing_support::LifecycleTest;
using testing_support::ScriptedBackup;
using testing_support::writeDatabase;

// The scripted dialog's lock password starts empty, so lockProgram gets an empty password back and
// must return false without ever calling holdLocked; that is why locked stays false.
TEST(ProgramLock, AnEmptyPasswordDoesNotLock) {
  ScriptedBackup ui;
  EXPECT_FALSE(lockProgram(ui));
  EXPECT_FALSE(ui.locked);
}

// Only the exact password unlocks; every other text leaves the lock on.
TEST(ProgramLock, OnlyTheExactPasswordUnlocks) {
  // The scripted holdLocked passes each attempt in turn to the lock's check and stops at the first
  // one accepted. Differing case, a missing last letter, a trailing space and an empty text are
  // all refused, so only the sixth entry gives true.
  ScriptedBackup ui;
  ui.lockPassword = "Tajne1";
  ui.attempts = {"tajne1", "TAJNE1", "Tajne", "Tajne1 ", "", "Tajne1"};
  EXPECT_TRUE(lockProgram(ui));
  EXPECT_TRUE(ui.locked);
  EXPECT_EQ(ui.accepted, (std::vector<bool>{false, false, false, false, false, true}));
}

// restore() runs the restore command against the fixture's lifecycle, session and settings, with
// the scripted dialogs choosing the copy.
struct RestoreTest : LifecycleTest {
  ScriptedBackup backupUi;
  void restore() { restoreFromBackup(lifecycle, session, settings, backupUi); }
};

// No database is open beforehand, so no save question comes first; the explanation is the first
// message, and only then is the chosen copy opened.
TEST_F(RestoreTest, ExplainsThenOpensTheChosenCopy) {
  writeDatabase(db("dom_kopia"), 2);
  backupUi.restoreChoice = db("dom_kopia");
  restore();
  EXPECT_EQ(backupUi.messages.shown().at(0).title, "Przywracanie bazy z kopii bezpieczeństwa");
  EXPECT_EQ(backupUi.messages.texts().at(0),
            "Aby odtworzyć bazę z kopii bezpieczeństwa, odszukaj zapisaną kopię danych i wskaż "
            "ją w oknie dialogowym, które zostanie za chwilę otwarte a następnie zapisz ją z "
            "nową nazwą");
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.path.name, "dom_kopia");
}

// The chooser starts where the last backup went while that folder exists,
// else beside the open database.
TEST_F(RestoreTest, TheChooserStartsInTheLastBackupFolder) {
  // The start folder is picked on each call. With nothing open and no last backup folder it is
  // empty. Once a database is open it is the database's folder. A recorded backup folder that
  // exists wins, and after that folder is removed the start falls back to the database's folder.
  writeDatabase(db(), 1);
  restore();
  EXPECT_EQ(backupUi.shownFolder, "");
  lifecycle.open(db());
  restore();
  EXPECT_EQ(backupUi.shownFolder, dir.dir());
  std::filesystem::create_directory(dir.path() / "kopie");
  settings.values.config.lastBackupFolder = (dir.path() / "kopie").string();
  restore();
  EXPECT_EQ(backupUi.shownFolder, (dir.path() / "kopie").string());
  std::filesystem::remove(dir.path() / "kopie");
  restore();
  EXPECT_EQ(backupUi.shownFolder, dir.dir());
}

// A damaged copy is found out before the open database is left, which stays
// open with its changes; the message is the database's own.
TEST_F(RestoreTest, ADamagedCopyLeavesTheOpenDatabaseOpen) {
  // The copy's header is overwritten with text that is not a header. Answering no to the save
  // question keeps the change unsaved, so periodModified must still be true after the refused
  // open.
  writeDatabase(db(), 2);
  writeDatabase(db("dom_kopia"), 2);
  common::writeFileAtomically(dir.dir() + "dom_kopia.gwb", "uszkodzony nagłówek");
  lifecycle.open(db());
  session.periodModified = true;
  backupUi.restoreChoice = db("dom_kopia");
  ui.messages.answer({false});
  restore();
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "Czy zapisać zmiany w edytowanym okresie ?",
                         "Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową."}));
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.path.name, "dom");
  EXPECT_TRUE(session.periodModified);
  EXPECT_FALSE(std::filesystem::exists(dir.dir() + "dom_kopia.gwo"));
}

// Only the scripted dialog is added; the settings come from LifecycleTest.
struct ProgramOptionsTest : LifecycleTest {
  ScriptedBackup backupUi;
};

// The options saved to disk are what the dialog is shown, with the second option false as written
// above. Cancelling must neither rewrite the file nor change the values in memory.
TEST_F(ProgramOptionsTest, CancelLeavesTheSettingsFileByteIdentical) {
  settings.values.config.pytajOostatniaBaze = false;
  settings.save();
  const std::string before = common::readWholeFile(settings.path);
  backupUi.optionsChoice.reset();
  EXPECT_FALSE(runProgramOptions(settings, backupUi));
  EXPECT_EQ(common::readWholeFile(settings.path), before);
  EXPECT_EQ(backupUi.shownOptions, (ProgramOptions{true, false, true}));
  EXPECT_FALSE(settings.values.config.pytajOostatniaBaze);
}

// The options are read back from the file, not from memory. The order in ProgramOptions is tip of
// the day, ask for the last database, then ask before closing.
TEST_F(ProgramOptionsTest, OkWritesTheThreeOptions) {
  backupUi.optionsChoice = ProgramOptions{false, true, false};
  EXPECT_TRUE(runProgramOptions(settings, backupUi));
  const TconfigGW read = loadSettings(settings.path).config;
  EXPECT_FALSE(read.pokazujPoradeDnia);
  EXPECT_TRUE(read.pytajOostatniaBaze);
  EXPECT_FALSE(read.pytajPrzedZamknieciem);
  EXPECT_FALSE(settings.values.config.pytajPrzedZamknieciem);
}

// The parent folder "brak" does not exist, so saving throws. The values in memory must stay at
// their defaults and not take the values chosen in the dialog.
TEST_F(ProgramOptionsTest, AFailedWriteKeepsTheOptionsAsTheyWere) {
  settings.path = dir.path() / "brak" / "grosiwo.ini";
  backupUi.optionsChoice = ProgramOptions{false, false, false};
  EXPECT_THROW(runProgramOptions(settings, backupUi), common::FileError);
  EXPECT_TRUE(settings.values.config.pokazujPoradeDnia);
  EXPECT_TRUE(settings.values.config.pytajPrzedZamknieciem);
}

}  // namespace
