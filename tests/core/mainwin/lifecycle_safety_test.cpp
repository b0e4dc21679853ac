// What the lifecycle promises when files fail, when a run was interrupted
// and when a second copy of the program reaches for the same database.

#include <gtest/gtest.h>

#include <set>

#include "budget/data/database_files.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/file_transaction.h"
#include "tests/core/mainwin/lifecycle_fixture.h"

namespace {

using namespace budget;
using testing_support::LifecycleTest;
using testing_support::TempDir;
using testing_support::writeDatabase;
namespace fs = std::filesystem;

const std::string kAlreadyOpen = "Baza danych jest już otwarta w innym oknie programu Grosiwo.";

// A second window of the program: its own session over the same folder.
struct SecondCopy {
  explicit SecondCopy(LifecycleTest& first)
      : settings{{}, first.dir.path() / "drugi.ini"},
        lifecycle{session, first.fixed.formats, ui, view, settings} {}
  Session session;
  testing_support::ScriptedLifecycle ui;
  testing_support::RecordingView view;
  SettingsFile settings;
  DatabaseLifecycle lifecycle;
};

TEST_F(LifecycleTest, SecondCopyCannotOpenTheOpenDatabase) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_TRUE(fs::exists(lockPath(session.path)));

  SecondCopy second(*this);
  second.lifecycle.open(db());
  EXPECT_FALSE(second.session.databaseOpen);
  EXPECT_EQ(second.ui.messages.texts(), std::vector<std::string>{kAlreadyOpen});
  second.ui.createChoices = {db()};  // nor overwrite it as a new database
  second.lifecycle.create();
  EXPECT_FALSE(second.session.databaseOpen);
  EXPECT_EQ(second.ui.messages.texts().back(), kAlreadyOpen);

  // The window that has it open may open it again.
  lifecycle.open(db());
  EXPECT_TRUE(session.databaseOpen);

  ui.messages.answer({true});
  lifecycle.close();
  EXPECT_FALSE(fs::exists(lockPath(session.path)));
  second.lifecycle.open(db());
  EXPECT_TRUE(second.session.databaseOpen);
}

TEST_F(LifecycleTest, SaveAsOntoADatabaseOpenElsewhereIsRefused) {
  writeDatabase(db(), 1);
  writeDatabase(db("inna"), 1);
  SecondCopy second(*this);
  second.lifecycle.open(db("inna"));
  lifecycle.open(db());
  ui.createChoices = {db("inna")};
  lifecycle.saveAs();
  EXPECT_EQ(shown().back(), kAlreadyOpen);
  EXPECT_EQ(session.path.name, "dom");
}

TEST_F(LifecycleTest, LockGoesWithAFailedOpen) {
  writeDatabase(db(), 1, "tajne");
  ui.password = "zle";
  lifecycle.open(db());
  EXPECT_FALSE(session.databaseOpen);
  EXPECT_FALSE(fs::exists(dir.dir() + "dom.gwb.lock"));
}

// A failed save leaves every file as it was and the dates of the last save
// unchanged, whichever of its files failed.
TEST_F(LifecycleTest, FailedSaveChangesNoFileAndNoSaveDate) {
  for (const char* failing : {".slz", ".snt", ".0", ".gwb"}) {
    SCOPED_TRACE(failing);
    TempDir folder;
    const std::string header = folder.dir() + "dom.gwb";
    writeDatabase(header, 1);
    lifecycle.open(header);
    const DatabasePath path = session.path;
    const std::vector<std::string> files{path.file(".gwb"), path.file(".0")};
    std::vector<std::string> before;
    for (const auto& file : files) before.push_back(common::readWholeFile(file));
    session.shoppingList.items[0] = "chleb";
    session.notes[0].text = "notatka";
    session.period().ledger(LedgerKind::Przychod).append({"06-01-2011", 9.0, 0, "x"});
    session.periodModified = true;
    fs::remove(path.file(failing));
    fs::create_directory(path.file(failing));  // cannot be replaced

    EXPECT_THROW(lifecycle.save(), common::FileError);
    EXPECT_TRUE(session.periodModified);
    EXPECT_EQ(session.db().lastSaveDate, "02-01-2011");
    EXPECT_EQ(session.db().periodEntry(1).dates, "01-01-2011brak");
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (files[i] != path.file(failing)) {
        EXPECT_EQ(common::readWholeFile(files[i]), before[i]);
      }
    }
    ui.messages.answer({true, false});  // close without saving
    lifecycle.close();
  }
}

TEST_F(LifecycleTest, SaveWritesTheNotebookWithThePeriod) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  session.shoppingList.items[3] = "mleko";
  session.notes[2].text = "zadzwoń";
  session.periodModified = true;
  lifecycle.save();
  ShoppingList list;
  readShoppingList(dir.dir() + "dom.slz", list);
  Notes notes;
  readNotes(dir.dir() + "dom.snt", notes);
  EXPECT_EQ(list.items[3], "mleko");
  EXPECT_EQ(notes[2].text, "zadzwoń");
  EXPECT_EQ(session.db().lastSaveDate, "15-03-2011");
}

// What a kill after the journal leaves: the opening completes the save.
TEST_F(LifecycleTest, OpeningFinishesASaveThatWasInterrupted) {
  writeDatabase(db(), 2);
  auto newer = std::make_unique<BudgetDatabase>();
  readHeader(db(), *newer);
  newer->ownerName = "Nowy";
  auto period = std::make_unique<PeriodData>();
  period->ledger(LedgerKind::Rozchod).append({"07-01-2011", 77.0, 1, "nowy"});
  {
    const DatabasePath path = splitDatabasePath(db());
    common::FileTransaction step(journalPath(path));
    step.stage(path.file(".1"), encodePeriod(*period));
    step.stage(path.file(".gwb"), encodeHeader(*newer));
    // Committing by hand up to the journal: the state a kill leaves.
    std::vector<common::JournalEntry> entries;
    for (const auto& [name, bytes] : {std::pair{std::string("dom.1"), encodePeriod(*period)},
                                       std::pair{std::string("dom.gwb"), encodeHeader(*newer)}}) {
      entries.push_back({name, bytes.size(), common::journalChecksum(bytes)});
    }
    common::writeFileAtomically(journalPath(path), common::encodeJournal(entries));
    common::writeFileAtomically(path.file(".slz.tmp"), "przerwany zapis");  // never committed
    lifecycle.open(db());  // the step object is still alive: nothing removes the files early
  }
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.db().ownerName, "Nowy");
  EXPECT_EQ(firstExpense(), 77.0);
  EXPECT_FALSE(fs::exists(dir.dir() + "dom.journal"));
  EXPECT_FALSE(fs::exists(dir.dir() + "dom.slz.tmp"));
  EXPECT_FALSE(fs::exists(dir.dir() + "dom.gwb.tmp"));
}

// The stick with the database was pulled out: Save as still rescues
// everything held in memory and names the periods it could not copy.
TEST_F(LifecycleTest, SaveAsRescuesTheLoadedPeriodWhenTheOldFolderIsGone) {
  fs::create_directory(dir.path() / "pendrive");
  fs::create_directory(dir.path() / "dom");
  const std::string old = dir.dir() + "pendrive/dom.gwb";
  writeDatabase(old, 3);
  lifecycle.open(old);
  session.period().ledger(LedgerKind::Rozchod).append({"08-01-2011", 5.5, 1, "niezapisane"});
  session.shoppingList.items[0] = "chleb";
  session.dictionary = {"opis"};
  session.periodModified = true;
  fs::rename(dir.path() / "pendrive", dir.path() / "gdzies");

  const std::string copy = dir.dir() + "dom/kopia.gwb";
  ui.createChoices = {copy};
  lifecycle.saveAs();
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "Tych okresów nie udało się odczytać ze starej bazy; w nowej bazie są "
                         "puste:\nokres 1\nokres 2",
                         "Dane zostały zapisane pod nową nazwą"}));
  EXPECT_EQ(session.path.headerPath(), copy);
  EXPECT_FALSE(session.periodModified);

  ui.messages.answer({true});
  lifecycle.close();
  lifecycle.open(copy);
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2);
  EXPECT_EQ(session.shoppingList.items[0], "chleb");
  EXPECT_EQ(session.dictionary, DescriptionDictionary{"opis"});
  EXPECT_EQ(session.db().periodCount, 3);
}

TEST_F(LifecycleTest, FailedSaveAsKeepsTheUnsavedChanges) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  session.period().ledger(LedgerKind::Rozchod).append({"08-01-2011", 5.5, 1, "niezapisane"});
  session.periodModified = true;
  ui.createChoices = {dir.dir() + "brak/kopia.gwb"};
  EXPECT_THROW(lifecycle.saveAs(), common::FileError);
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2);
  EXPECT_EQ(session.db().lastSaveDate, "02-01-2011");
  EXPECT_EQ(session.path.name, "dom");
  EXPECT_FALSE(fs::exists(dir.dir() + "brak"));
}

// Anything in the lock's place keeps the database out of reach, as another
// window holding it would: it could not keep out a second copy.
TEST_F(LifecycleTest, AFolderAtTheLockPathRefusesTheOpen) {
  writeDatabase(db(), 1);
  fs::create_directory(dir.dir() + "dom.gwb.lock");
  lifecycle.open(db());
  EXPECT_FALSE(session.databaseOpen);
  EXPECT_EQ(shown(), std::vector<std::string>{kAlreadyOpen});
}

// A journal naming a file larger than any a database holds is not one this
// program wrote: it is dropped without reading what it names, and the files
// stand as they are.
TEST_F(LifecycleTest, AJournalNamingAnOversizedFileIsDropped) {
  writeDatabase(db(), 2);
  const DatabasePath path = splitDatabasePath(db());
  const std::string period = common::readWholeFile(path.file(".1"));
  const std::string oversized(kLargestDatabaseFile + 1, 'x');
  common::writeFileAtomically(path.file(".1.tmp"), oversized);
  common::writeFileAtomically(
      journalPath(path),
      common::encodeJournal({{"dom.1", oversized.size(), common::journalChecksum(oversized)}}));
  lifecycle.open(db());
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_EQ(firstExpense(), 2.0);
  EXPECT_TRUE(common::readWholeFile(path.file(".1")) == period);
  EXPECT_FALSE(fs::exists(journalPath(path)));
  EXPECT_FALSE(fs::exists(path.file(".1.tmp")));
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A file that is not a database that can be read is refused before the open
// database is left: it stays open with its unsaved changes, and nothing is
// written beside the refused file.
TEST_F(LifecycleTest, AnUnreadableChoiceLeavesTheOpenDatabaseOpen) {
  writeDatabase(db(), 2);
  writeDatabase(db("uszkodzona"), 2);
  common::writeFileAtomically(dir.dir() + "uszkodzona.1", "to nie jest okres");
  common::writeFileAtomically(dir.dir() + "krotki.gwb", "lista zakupów");
  common::writeFileAtomically(dir.dir() + "obcy.gwb", std::string(30000, 'a'));
  lifecycle.open(db());
  session.period().ledger(LedgerKind::Rozchod).append({"08-01-2011", 5.5, 1, "niezapisane"});
  session.periodModified = true;
  for (const char* name : {"uszkodzona", "krotki", "obcy"}) {
    SCOPED_TRACE(name);
    const auto before = filesIn(dir.path());
    ui.messages.answer({false});  // the changes are not saved first
    lifecycle.open(db(name));
    EXPECT_EQ(shown().back(), "Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową.");
    EXPECT_TRUE(session.databaseOpen);
    EXPECT_EQ(session.path.name, "dom");
    EXPECT_TRUE(session.periodModified);
    EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2);
    EXPECT_TRUE(session.lock && fs::exists(lockPath(session.path)));
    EXPECT_EQ(filesIn(dir.path()), before);
  }
}

// The refusal's message does not wait with the refused file's lock beside
// it: a user who looks into the folder meanwhile finds only that file.
TEST_F(LifecycleTest, TheRefusedFilesLockIsGoneBeforeItsMessage) {
  common::writeFileAtomically(dir.dir() + "obcy.gwb", "nie baza");
  struct WatchingLock : testing_support::ScriptedLifecycle {
    std::string lock;
    bool lockThere = true;
    void showInfo(std::string_view text, std::string_view title) override {
      lockThere = fs::exists(lock);
      ScriptedLifecycle::showInfo(text, title);
    }
  } watching;
  watching.lock = dir.dir() + "obcy.gwb.lock";
  DatabaseLifecycle watched{session, fixed.formats, watching, view, settings};
  watched.open(db("obcy"));
  EXPECT_FALSE(watching.lockThere);
  EXPECT_EQ(watching.messages.texts().size(), 1u);
}

}  // namespace
