/*
 * Checks DatabaseOptions::deleteDatabase on a fixture database with base name "dom" in a temporary
 * folder. Each test compares the folder's file names before and after the call. It covers which
 * files count as the database's: the header, the period files, the side files, temporary files
 * from interrupted saves and the journal. Look-alike files must stay, missing files are skipped,
 * and declining the confirmation keeps everything. The last test calls deleteDatabase from inside
 * the options dialog while a database is being created. That returns Cancelled without asking for
 * confirmation.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "budget/mainwin/database_options.h"
#include "common/atomic_file.h"
#include "tests/core/mainwin/options_fixture.h"

namespace {

using namespace budget;
using testing_support::OptionsFixture;
namespace fs = std::filesystem;

// Only direct entries are listed, and a set makes the comparison independent of directory order.
std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// The database's side files besides the header and the period files.
void writeSideFiles(const OptionsFixture& f) {
  // f.file builds each name from the database's base name, giving "dom" plus the extension.
  for (const char* extension : {".gwo", ".slz", ".snt"}) {
    common::writeFileAtomically(f.file(extension), "x");
  }
}

// With three periods, "dom.3" lies past the numbers used by the period files, so it must survive.
TEST(DeleteDatabase, RemovesOnlyTheDatabasesOwnFiles) {
  OptionsFixture f(3);
  writeSideFiles(f);
  // Files that are not the database's: another base name, a number beyond
  // its periods, other extensions.
  for (const char* foreign : {"inny.gwb", "inny.0", "dom.3", "dom.txt", "dom.gwb.bak", "notatki"}) {
    common::writeFileAtomically(f.dir.path() / foreign, "obcy");
  }
  // The fake's confirmDatabaseDeletion returns this flag; it is false by default.
  f.ui.deletionConfirmed = true;
  EXPECT_EQ(f.options().deleteDatabase(), OptionsOutcome::DatabaseDeleted);
  // Everything the fixture wrote, plus the side files, is gone; only the foreign files remain.
  EXPECT_EQ(filesIn(f.dir.path()), (std::set<std::string>{"inny.gwb", "inny.0", "dom.3", "dom.txt",
                                                          "dom.gwb.bak", "notatki"}));
}

// Temporary files of interrupted saves and the journal go with the database.
TEST(DeleteDatabase, RemovesLeftoversOfInterruptedSaves) {
  // "dom.57.tmp" is removed although the database has only two periods, so leftovers are matched
  // by their form, not by the period count.
  OptionsFixture f(2);
  for (const char* leftover : {"dom.gwb.tmp", "dom.0.tmp", "dom.57.tmp", "dom.snt.tmp", "dom.journal",
                               "dom.journal.tmp"}) {
    common::writeFileAtomically(f.dir.path() / leftover, "x");
  }
  f.ui.deletionConfirmed = true;
  EXPECT_EQ(f.options().deleteDatabase(), OptionsOutcome::DatabaseDeleted);
  EXPECT_TRUE(filesIn(f.dir.path()).empty());
}

TEST(DeleteDatabase, MissingFilesAreSkipped) {
  OptionsFixture f(2);
  // The call must still succeed and remove the rest even though one period file is already gone.
  fs::remove(f.periodFile(1));
  f.ui.deletionConfirmed = true;
  EXPECT_EQ(f.options().deleteDatabase(), OptionsOutcome::DatabaseDeleted);
  EXPECT_TRUE(filesIn(f.dir.path()).empty());
}

TEST(DeleteDatabase, DeclinedKeepsEverything) {
  OptionsFixture f(2);
  writeSideFiles(f);
  const auto before = filesIn(f.dir.path());
  // With deletionConfirmed left false, the confirmation is the one dialog shown, and the result is
  // nullopt.
  EXPECT_EQ(f.options().deleteDatabase(), std::nullopt);
  EXPECT_EQ(f.ui.dialogsShown, 1);
  EXPECT_EQ(filesIn(f.dir.path()), before);
}

TEST(DeleteDatabase, WhileCreatingItCancelsTheCreation) {
  OptionsFixture f(1);
  const auto before = filesIn(f.dir.path());
  // Inside the dialog, a nullopt from deleteDatabase maps to Ok, so only an outcome that
  // deleteDatabase actually returns can change the result.
  f.ui.optionsDialog = [](DatabaseOptions& options) {
    return options.deleteDatabase().value_or(OptionsOutcome::Ok);
  };
  // The last argument puts the options into creating mode; the run ends Cancelled and leaves the
  // files as they were.
  EXPECT_EQ(runDatabaseOptions(f.session, f.clock.formats, f.ui, true), OptionsOutcome::Cancelled);
  EXPECT_EQ(f.ui.dialogsShown, 1);  // the options dialog only, no confirmation
  EXPECT_EQ(filesIn(f.dir.path()), before);
}

}  // namespace
