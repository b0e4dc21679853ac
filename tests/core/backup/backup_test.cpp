// The backup copy: which files it makes and what they hold, what it leaves
// of the open database, and what a failing write leaves behind.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "budget/backup/backup.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/settings.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/file_transaction.h"
#include "tests/core/backup/scripted_backup.h"
#include "tests/core/mainwin/lifecycle_fixture.h"

namespace {

using namespace budget;
using testing_support::LifecycleTest;
using testing_support::writeDatabase;
namespace fs = std::filesystem;

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = common::readWholeFile(entry.path());
  }
  return files;
}

// The header with its save dates (the last save and every period's
// modification date) blanked out.
std::string withoutSaveDates(std::string header, int periods) {
  header.replace(308, 11, 11, '\0');
  for (int p = 1; p <= periods; ++p) header.replace(662 + 62 * (p - 1), 21, 21, '\0');
  return header;
}

struct BackupTest : LifecycleTest {
  testing_support::ScriptedBackup backupUi;

  void backupInto(const fs::path& folder) {
    backupUi.folder = folder.string();
    makeBackup(session, fixed.formats, settings, backupUi, view);
  }
  fs::path makeFolder(const std::string& name) {
    fs::create_directory(dir.path() / name);
    return dir.path() / name;
  }
  void addExpense(double amount) {
    session.period().ledger(LedgerKind::Rozchod).append({"09-01-2011", amount, 2, "nowy"});
    session.periodModified = true;
  }
};

TEST_F(BackupTest, CopiesEveryFileAsASaveWouldWriteThem) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  // Every period saved once, so that the database's own files are what a
  // save writes.
  for (int p : {1, 2, 3}) {
    lifecycle.switchPeriod(p);
    session.periodModified = true;
    lifecycle.save();
  }
  session.shoppingList.items[4] = "chleb";
  session.notes[1].text = "zadzwonić";
  session.notes[1].date = "20-03-2011";
  session.dictionary = {"czynsz", "gaz"};
  addExpense(12.5);
  const fs::path folder = makeFolder("pendrive");
  backupInto(folder);

  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"dom_kopia.gwb", "dom_kopia.0", "dom_kopia.1",
                                                     "dom_kopia.2", "dom_kopia.slz",
                                                     "dom_kopia.snt", "dom_kopia.gwo"}));
  EXPECT_EQ(common::readWholeFile(folder / "dom_kopia.gwo"),
            encodeDictionary(session.dictionary));
  // The backup saved the database first, so its own files are what a save
  // writes; the copy matches them byte for byte.
  for (const char* ext : {".0", ".1", ".2", ".slz", ".snt"}) {
    SCOPED_TRACE(ext);
    EXPECT_TRUE(common::readWholeFile(folder / ("dom_kopia" + std::string(ext))) ==
                common::readWholeFile(dir.dir() + "dom" + ext));
  }
  const std::string copyHeader = common::readWholeFile(folder / "dom_kopia.gwb");
  EXPECT_EQ(withoutSaveDates(copyHeader, 3),
            withoutSaveDates(common::readWholeFile(dir.dir() + "dom.gwb"), 3));
  auto copied = std::make_unique<BudgetDatabase>();
  readHeader((folder / "dom_kopia.gwb").string(), *copied);
  EXPECT_EQ(copied->lastSaveDate, "15-03-2011");
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(copied->periodEntry(p).dates, "01-01-201115-03-2011");

  EXPECT_EQ(backupUi.progress, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(backupUi.messages.texts(),
            std::vector<std::string>{"Została wykonana kopia danych w katalogu: " +
                                     folder.string() +
                                     "/. W przypadku utraty danych należy otworzyć bazę z "
                                     "podanego katalogu, a następnie zapisać ją pod nową nazwą."});
}

TEST_F(BackupTest, TheDatabaseItselfStaysLoadedAndIsWhatLaterSavesWrite) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  lifecycle.switchPeriod(2);
  addExpense(7.0);
  const fs::path folder = makeFolder("kopie");
  backupInto(folder);

  EXPECT_EQ(session.path.headerPath(), db());
  EXPECT_EQ(session.currentPeriod, 2);
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2);
  EXPECT_EQ(firstExpense(), 2.0);
  // The copy's dates do not leak into the database's own header.
  EXPECT_EQ(session.db().periodEntry(1).dates, "01-01-2011brak");
  EXPECT_EQ(session.db().periodEntry(2).dates, "01-01-201115-03-2011");
  const std::string copyOfPeriod2 = common::readWholeFile(folder / "dom_kopia.1");

  addExpense(8.0);
  lifecycle.save();
  auto saved = std::make_unique<PeriodData>();
  ASSERT_TRUE(readPeriodFile(dir.dir() + "dom.1", *saved));
  EXPECT_EQ(saved->ledger(LedgerKind::Rozchod).count(), 3);
  EXPECT_EQ(common::readWholeFile(folder / "dom_kopia.1"), copyOfPeriod2);
  // The copy opens as a database of its own, with the change saved before it.
  ui.messages.answer({true});
  lifecycle.close();
  lifecycle.open((folder / "dom_kopia.gwb").string());
  ASSERT_TRUE(session.databaseOpen);
  lifecycle.switchPeriod(2);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2);
}

TEST_F(BackupTest, IntoTheDatabasesOwnFolderTouchesNoneOfItsFiles) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  addExpense(3.0);
  lifecycle.save();  // so that the backup's own save rewrites the same bytes
  const auto before = contentsOf(dir.path());
  backupInto(dir.path());
  const auto after = contentsOf(dir.path());
  for (const auto& [name, bytes] : before) {
    SCOPED_TRACE(name);
    if (name == settings.path.filename()) continue;  // remembers the backup folder
    ASSERT_TRUE(after.count(name));
    EXPECT_EQ(after.at(name), bytes);
  }
  for (const char* added : {"dom_kopia.gwb", "dom_kopia.0", "dom_kopia.1", "dom_kopia.slz",
                            "dom_kopia.snt", "dom_kopia.gwo"}) {
    EXPECT_TRUE(after.count(added)) << added;
  }
  EXPECT_EQ(after.size(), before.size() + 6);
}

// A write failing half-way (here period 2's file cannot be written) leaves
// the database and its loaded period in force, its files as they were, and
// the copy's folder as it was: an earlier copy stays whole, a new one leaves
// no file behind.
TEST_F(BackupTest, AFailingWriteLeavesTheDatabaseAndTheEarlierCopy) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  lifecycle.switchPeriod(2);
  addExpense(4.0);
  lifecycle.save();
  const fs::path earlier = makeFolder("wczesniej");
  backupInto(earlier);
  const fs::path fresh = makeFolder("pusty");
  addExpense(5.0);
  lifecycle.save();

  for (const fs::path& folder : {earlier, fresh}) {
    SCOPED_TRACE(folder.string());
    const auto database = contentsOf(dir.path());
    fs::create_directory(folder / "dom_kopia.1.tmp");  // stands for a write that fails
    const auto copyBefore = contentsOf(folder);
    addExpense(6.0);
    backupUi.messages = {};

    EXPECT_THROW(backupInto(folder), common::FileError);
    EXPECT_EQ(contentsOf(folder), copyBefore);
    EXPECT_EQ(filesIn(folder).count("dom_kopia.0.tmp"), 0u);
    EXPECT_TRUE(backupUi.messages.texts().empty());
    EXPECT_EQ(session.path.headerPath(), db());
    EXPECT_EQ(session.currentPeriod, 2);
    EXPECT_TRUE(session.databaseOpen);
    // The loaded period was saved before the copy began.
    EXPECT_FALSE(session.periodModified);
    auto saved = std::make_unique<PeriodData>();
    ASSERT_TRUE(readPeriodFile(dir.dir() + "dom.1", *saved));
    EXPECT_EQ(saved->ledger(LedgerKind::Rozchod).count(),
              session.period().ledger(LedgerKind::Rozchod).count());
    EXPECT_EQ(saved->ledger(LedgerKind::Rozchod).row(saved->ledger(LedgerKind::Rozchod).count() - 1).amount, 6.0);
    for (const auto& [name, bytes] : database) {
      if (name == "dom.1" || name == "dom.gwb") continue;  // the save before the copy
      EXPECT_EQ(common::readWholeFile(dir.path() / name), bytes) << name;
    }
    fs::remove(folder / "dom_kopia.1.tmp");
  }
}

TEST_F(BackupTest, AFailingSaveBeforeTheCopyKeepsTheChangesMarked) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  fs::remove(dir.path() / "dom.0");
  fs::create_directory(dir.path() / "dom.0");
  const fs::path folder = makeFolder("kopia");
  EXPECT_THROW(backupInto(folder), common::FileError);
  EXPECT_FALSE(session.periodModified);  // there were no changes
  addExpense(1.0);
  EXPECT_THROW(backupInto(folder), common::FileError);
  EXPECT_TRUE(session.periodModified);
  EXPECT_TRUE(filesIn(folder).empty());
}

TEST_F(BackupTest, CancelledDialogWritesNothing) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  addExpense(1.0);
  backupUi.folder.reset();
  makeBackup(session, fixed.formats, settings, backupUi, view);
  EXPECT_TRUE(session.periodModified);
  EXPECT_TRUE(backupUi.messages.texts().empty());
}

// What a kill leaves once the copy's journal was written: the copy is
// finished by the next backup into that folder (or by opening the copy).
TEST_F(BackupTest, ACopyCutShortAfterItsJournalIsFinishedNotMixed) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  const fs::path folder = makeFolder("kopia");
  backupInto(folder);
  const DatabasePath copy = backupPathIn(folder.string(), session.path);
  {
    common::FileTransaction step(journalPath(copy));
    step.stage(copy.file(".slz"), "przerwana kopia");
    std::vector<common::JournalEntry> entries{
        {"dom_kopia.slz", 15, common::journalChecksum("przerwana kopia")}};
    common::writeFileAtomically(journalPath(copy), common::encodeJournal(entries));
    backupInto(folder);
  }
  EXPECT_FALSE(fs::exists(journalPath(copy)));
  EXPECT_EQ(common::readWholeFile(copy.file(".slz")), common::readWholeFile(dir.dir() + "dom.slz"));
}

TEST_F(BackupTest, ACopyOpenInAnotherWindowIsNotOverwritten) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  const fs::path folder = makeFolder("kopia");
  backupInto(folder);
  const auto before = contentsOf(folder);
  {
    Session other;
    testing_support::ScriptedLifecycle otherUi;
    testing_support::RecordingView otherView;
    SettingsFile otherSettings{{}, dir.path() / "drugi.ini"};
    DatabaseLifecycle second{other, fixed.formats, otherUi, otherView, otherSettings};
    second.open((folder / "dom_kopia.gwb").string());
    ASSERT_TRUE(other.databaseOpen);
    addExpense(2.0);
    backupUi.messages = {};
    backupInto(folder);
    EXPECT_EQ(backupUi.messages.texts(),
              std::vector<std::string>{"Kopia w tym katalogu jest otwarta w innym oknie programu "
                                       "Grosiwo. Zamknij ją albo wskaż inny katalog."});
    auto afterRefusal = contentsOf(folder);
    afterRefusal.erase("dom_kopia.gwb.lock");
    EXPECT_EQ(afterRefusal, before);
  }
}

// The copy is what the user recovers from: a period file that does not
// decode goes into it byte for byte, named in the warning, instead of as an
// empty period.
TEST_F(BackupTest, AnUnreadablePeriodIsCopiedAsItIsAndNamed) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  const std::string damaged = "uszkodzony okres\x01\x02";
  common::writeFileAtomically(dir.dir() + "dom.1", damaged);
  const fs::path folder = makeFolder("kopia");
  backupInto(folder);
  EXPECT_TRUE(common::readWholeFile(folder / "dom_kopia.1") == damaged);
  auto intact = std::make_unique<PeriodData>();
  EXPECT_TRUE(readPeriodFile((folder / "dom_kopia.0").string(), *intact));
  ASSERT_EQ(backupUi.messages.texts().size(), 2u);
  EXPECT_EQ(backupUi.messages.texts()[0],
            "Tych okresów nie udało się odczytać z bazy; w kopii są zapisane bez zmian, bajt po "
            "bajcie:\nokres 2");
}

// The dialog starts where the last backup went (kept in the settings file)
// while that folder exists, else in the database's folder; a folder that
// is not there is refused before anything is saved or written.
TEST_F(BackupTest, StartsInTheLastBackupFolderAndRefusesNoFolder) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  addExpense(1.0);
  for (const std::string& notAFolder : {std::string(), dir.dir() + "brak"}) {
    backupUi.messages = {};
    backupInto(notAFolder);
    EXPECT_EQ(backupUi.shownFolder, dir.dir());
    EXPECT_EQ(backupUi.messages.texts(),
              std::vector<std::string>{"Nie wskazano katalogu na kopię. Wskaż istniejący katalog."});
    EXPECT_TRUE(session.periodModified);
    EXPECT_FALSE(fs::exists(dir.dir() + "dom_kopia.gwb"));
    EXPECT_FALSE(fs::exists(dir.dir() + "brak"));
  }

  const fs::path folder = makeFolder("kopie");
  backupInto(folder);
  EXPECT_EQ(settings.values.config.lastBackupFolder, folder.string());
  EXPECT_EQ(loadSettings(settings.path).config.lastBackupFolder, folder.string());
  backupInto(folder);
  EXPECT_EQ(backupUi.shownFolder, folder.string());
  fs::remove_all(folder);
  backupUi.folder.reset();
  makeBackup(session, fixed.formats, settings, backupUi, view);
  EXPECT_EQ(backupUi.shownFolder, dir.dir());
}

// A backup restored and saved under a new name carries every file of the
// database, the description dictionary included.
TEST_F(BackupTest, ARestoredCopyKeepsTheDescriptions) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  session.dictionary = {"czynsz", "gaz", ""};
  const fs::path folder = makeFolder("kopia");
  backupInto(folder);
  ui.messages.answer({true});
  lifecycle.close();
  lifecycle.open((folder / "dom_kopia.gwb").string());
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.dictionary, (DescriptionDictionary{"czynsz", "gaz", ""}));
  ui.createChoices = {db("odtworzona")};
  lifecycle.saveAs();
  EXPECT_EQ(common::readWholeFile(dir.dir() + "odtworzona.gwo"),
            encodeDictionary({"czynsz", "gaz", ""}));
}

}  // namespace
