/*
 * Tests DatabaseLifecycle's open, save, period switch, create, Save as, close, startup and exit
 * flows against databases that writeDatabase puts in a temporary folder. Each test queues the
 * user's yes/no answers and chooser results on the scripted interaction. It then checks the
 * session, the recording view, the settings and the files on disk. Because period p holds one
 * expense of p złoty, firstExpense shows which period ended up loaded. Saves are expected to stamp
 * 15-03-2011 as today.
 */
#include "budget/mainwin/lifecycle.h"

#include <gtest/gtest.h>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/mainwin/lifecycle_fixture.h"

namespace {

using namespace budget;
using testing_support::LifecycleTest;
using testing_support::RecordingView;
using testing_support::ScriptedLifecycle;
using testing_support::writeDatabase;
namespace fs = std::filesystem;

// Opening a three-period database loads period 3, whose only expense is 3 złoty. It also puts the
// path first in the recent list, writes the settings file and creates dom.gwo beside the database,
// all without showing a message.
TEST_F(LifecycleTest, OpenLoadsTheLastPeriodAndRemembersTheDatabase) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(view.databaseLook);
  EXPECT_EQ(session.currentPeriod, 3);
  EXPECT_EQ(firstExpense(), 3.0);
  EXPECT_EQ(settings.values.config.recentDatabases[0], db());
  EXPECT_TRUE(fs::exists(settings.path));
  EXPECT_TRUE(fs::exists(dir.dir() + "dom.gwo"));  // the dictionary is created
  EXPECT_TRUE(shown().empty());
}

// The first queued chooser answer is nullopt, so the first open is cancelled and the database
// stays closed. The second open then takes db() from the queue.
TEST_F(LifecycleTest, OpenThroughTheFileDialogAndCancelled) {
  writeDatabase(db(), 1);
  ui.openChoices = {std::nullopt, db()};
  lifecycle.open();
  EXPECT_FALSE(session.databaseOpen);
  lifecycle.open();
  EXPECT_TRUE(session.databaseOpen);
}

// A name that does not exist gives one message. Removing dom.1, the file of period 2, makes the
// last period unreadable, so that open is refused, the view keeps the closed look and the recent
// list stays empty.
TEST_F(LifecycleTest, MissingOrUnreadableDatabaseStaysClosed) {
  lifecycle.open(db("brak"));
  EXPECT_EQ(shown(), std::vector<std::string>{"Nie odnaleziono bazy"});
  EXPECT_FALSE(session.databaseOpen);

  writeDatabase(db(), 2);
  fs::remove(dir.dir() + "dom.1");
  lifecycle.open(db());
  EXPECT_EQ(shown().back(),
            "Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową.");
  EXPECT_FALSE(session.databaseOpen);
  EXPECT_FALSE(view.databaseLook);
  EXPECT_TRUE(settings.values.config.recentDatabases[0].empty());
}

// The password check tells case apart: sezam fails against Sezam. After the failure the session is
// reset, so the first bank account name is empty again. The exact password then opens the
// database.
TEST_F(LifecycleTest, WrongPasswordClosesAndResets) {
  writeDatabase(db(), 1, "Sezam");
  ui.password = "sezam";
  lifecycle.open(db());
  EXPECT_TRUE(ui.passwordAsked);
  EXPECT_EQ(shown(), std::vector<std::string>{"Podano złe hasło dostępu"});
  EXPECT_FALSE(session.databaseOpen);
  EXPECT_FALSE(view.databaseLook);
  EXPECT_TRUE(session.db().bankAccounts[0].name.empty());

  ui.password = "Sezam";
  lifecycle.open(db());
  EXPECT_TRUE(session.databaseOpen);
}

// With periodModified false, save leaves the header's bytes, its write time and the last save date
// as they were.
TEST_F(LifecycleTest, SaveWithoutChangesWritesNothing) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  const auto before = fs::last_write_time(db());
  const auto header = common::readWholeFile(db());
  lifecycle.save();
  EXPECT_EQ(common::readWholeFile(db()), header);
  EXPECT_EQ(fs::last_write_time(db()), before);
  EXPECT_EQ(session.db().lastSaveDate, "02-01-2011");
}

// After an income is appended, save clears periodModified, writes period 1 to dom.0 with the new
// row, and stamps the save date.
TEST_F(LifecycleTest, SaveStampsTodayAndKeepsTheRows) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  session.period().ledger(LedgerKind::Przychod).append({"06-01-2011", 100.0, 0, "pensja"});
  session.periodModified = true;
  lifecycle.save();
  EXPECT_FALSE(session.periodModified);
  auto reread = std::make_unique<PeriodData>();
  ASSERT_TRUE(readPeriodFile(dir.dir() + "dom.0", *reread));
  EXPECT_EQ(reread->ledger(LedgerKind::Przychod).count(), 1);
  EXPECT_EQ(session.db().lastSaveDate, "15-03-2011");
}

// The one queued "no" answers the save question when the modified period 3 is left, so its change
// to 99 is dropped. Switching back rereads 3.0 from disk, and allAnswersUsed checks that the
// single answer was taken.
TEST_F(LifecycleTest, AnsweringNoWhenSwitchingDropsTheChanges) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  session.period().ledger(LedgerKind::Rozchod).row(0).amount = 99.0;
  session.periodModified = true;
  ui.messages.answer({false});
  lifecycle.switchPeriod(1);
  EXPECT_EQ(session.currentPeriod, 1);
  EXPECT_EQ(firstExpense(), 1.0);
  lifecycle.switchPeriod(3);
  EXPECT_EQ(firstExpense(), 3.0);
  EXPECT_TRUE(ui.messages.allAnswersUsed());
}

// Both opens take a "no" to saving. The first then meets a cancelled chooser and the second a
// missing file, so neither replaces the database and the 99 change stays loaded and marked.
TEST_F(LifecycleTest, AnOpenThatDoesNotHappenKeepsTheChangesMarked) {
  writeDatabase(db(), 1);
  writeDatabase(db("inna"), 2);
  lifecycle.open(db());
  session.period().ledger(LedgerKind::Rozchod).row(0).amount = 99.0;
  session.periodModified = true;

  // "Nie" to saving, then the file chooser cancelled or a missing database.
  ui.messages.answer({false, false});
  ui.openChoices = {std::nullopt, db("brak")};
  lifecycle.open();
  lifecycle.open();
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(firstExpense(), 99.0);

  // Only a database that replaces it drops the changes.
  ui.messages.answer({false});
  lifecycle.open(db("inna"));
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(firstExpense(), 2.0);
  lifecycle.open(db());
  EXPECT_EQ(firstExpense(), 1.0);
  EXPECT_TRUE(ui.messages.allAnswersUsed());
}

// dom.1 is the file of period 2. After the failed switch period 3 is loaded again, and the damaged
// file is left as it was.
TEST_F(LifecycleTest, SwitchingToAnUnreadablePeriodReturnsToThePreviousOne) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  common::writeFileAtomically(dir.dir() + "dom.1", "uszkodzony");
  lifecycle.switchPeriod(2);
  EXPECT_EQ(session.currentPeriod, 3);
  EXPECT_EQ(firstExpense(), 3.0);
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.1"), "uszkodzony");
}

// Rows passed to switchPeriod are appended to the target period's planned ledger, and that period
// is marked modified.
TEST_F(LifecycleTest, PlannedRowsCopiedToAnotherPeriodAreAppended) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  Ledger rows;
  rows.append({"01-04-2011", 50.0, 3, "buty"});
  lifecycle.switchPeriod(1, &rows);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 1);
  EXPECT_TRUE(session.periodModified);
}

// Period 1's planned ledger is filled to one below kLedgerCapacity and saved when it is left.
// Carrying two rows back to it adds one, which reaches the capacity. The too-much-data message is
// then shown under the title Grosiwo.
TEST_F(LifecycleTest, PlannedRowsBeyondTheCapacityAreRefused) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  lifecycle.switchPeriod(1);
  Ledger& planned = session.period().ledger(LedgerKind::Planowanie);
  while (planned.count() < kLedgerCapacity - 1) planned.append({"01-04-2011", 1.0, 3, "x"});
  session.periodModified = true;
  ui.messages.answer({true});  // save period 1 when leaving it
  lifecycle.switchPeriod(2);
  Ledger rows;
  rows.append({"01-04-2011", 50.0, 3, "buty"});
  rows.append({"02-04-2011", 60.0, 3, "kurtka"});
  lifecycle.switchPeriod(1, &rows);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), kLedgerCapacity);
  EXPECT_EQ(shown().back(), "Za dużo danych w bazie");
  EXPECT_EQ(ui.messages.shown().back().title, "Grosiwo");
}

// What "Kopiuj do ..." with "przenieść" hands over: the planned rows of the
// loaded period, taken out of it.
PendingPlannedCopy movePlanned(Session& session, int target, int rows) {
  Ledger& planned = session.period().ledger(LedgerKind::Planowanie);
  for (int r = 0; r < rows; ++r) planned.append({"01-04-2011", 50.0 + r, 3, "buty"});
  // The pending copy takes the whole planned ledger before clear empties it, so the rows then live
  // only in the copy.
  PendingPlannedCopy copy{target, std::make_unique<Ledger>(planned), true};
  planned.clear();
  session.periodModified = true;
  return copy;
}

// Reads a period file from disk and returns its planned row count. An unreadable file fails the
// test through EXPECT_TRUE.
int plannedOnDisk(const std::string& file) {
  auto period = std::make_unique<PeriodData>();
  EXPECT_TRUE(readPeriodFile(file, *period));
  return period->ledger(LedgerKind::Planowanie).count();
}

// Moving two planned rows from period 2 to period 1, with "yes" to saving, writes both periods in
// one save. dom.0 then holds the 2 rows, dom.1 holds none, and both period entries get 15-03-2011
// as their modified date.
TEST_F(LifecycleTest, MovedPlannedRowsAreSavedInBothPeriodsAtOnce) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  ui.messages.answer({true});  // save the period left
  lifecycle.carryPlannedRows(movePlanned(session, 1, 2));
  EXPECT_EQ(session.currentPeriod, 1);
  EXPECT_EQ(firstExpense(), 1.0);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 2);
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.0"), 2);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.1"), 0);
  EXPECT_EQ(session.db().periodEntry(1).modifiedDate(), "15-03-2011");
  EXPECT_EQ(session.db().periodEntry(2).modifiedDate(), "15-03-2011");
  EXPECT_TRUE(ui.messages.allAnswersUsed());
}

// With "no", nothing is written. Period 1 shows the moved rows as unsaved, while both files keep
// their earlier bytes.
TEST_F(LifecycleTest, MovedPlannedRowsWithTheSaveDeclinedArriveUnsaved) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  const std::string before[] = {common::readWholeFile(dir.dir() + "dom.0"),
                                 common::readWholeFile(dir.dir() + "dom.1")};
  ui.messages.answer({false});
  lifecycle.carryPlannedRows(movePlanned(session, 1, 2));
  EXPECT_EQ(session.currentPeriod, 1);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 2);
  EXPECT_TRUE(session.periodModified);
  // "Nie" drops the changes of the period left, the taking out of the rows too.
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.0"), before[0]);
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.1"), before[1]);
}

// Period 1 is saved with capacity-1 planned rows. Of the three rows moved from period 2 only one
// fits there. The other two are saved back into period 2's file dom.1, and the too-much-data
// message is shown.
TEST_F(LifecycleTest, MovedPlannedRowsThatDoNotFitStayInThePeriodLeft) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  lifecycle.switchPeriod(1);
  Ledger& planned = session.period().ledger(LedgerKind::Planowanie);
  while (planned.count() < kLedgerCapacity - 1) planned.append({"01-04-2011", 1.0, 3, "x"});
  session.periodModified = true;
  ui.messages.answer({true, true});  // save period 1 when leaving it, then period 2
  lifecycle.switchPeriod(2);
  lifecycle.carryPlannedRows(movePlanned(session, 1, 3));
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), kLedgerCapacity);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.0"), kLedgerCapacity);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.1"), 2);
  EXPECT_EQ(shown().back(), "Za dużo danych w bazie");
}

// Period 1's file is damaged, so the carry cannot load it. The session stays on period 2 with the
// moved row restored and marked modified, and the damaged file is not written.
TEST_F(LifecycleTest, PlannedRowsMovedToAnUnreadablePeriodComeBack) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  common::writeFileAtomically(dir.dir() + "dom.0", "uszkodzony");
  lifecycle.carryPlannedRows(movePlanned(session, 1, 1));
  EXPECT_EQ(session.currentPeriod, 2);
  ASSERT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 1);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).row(0).description, "buty");
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.1"), 0);
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.0"), "uszkodzony");
}

// A folder put in place of dom.snt makes the save throw FileError. The rows come back to period 2
// unsaved, dom.0 gets no planned rows, and period 1's modified date stays "brak".
TEST_F(LifecycleTest, PlannedRowsMovedWhenTheSaveFailsComeBack) {
  writeDatabase(db(), 2);
  lifecycle.open(db());
  fs::remove(dir.dir() + "dom.snt");
  fs::create_directory(dir.dir() + "dom.snt");  // cannot be replaced
  ui.messages.answer({true});
  EXPECT_THROW(lifecycle.carryPlannedRows(movePlanned(session, 1, 2)), common::FileError);
  EXPECT_EQ(session.currentPeriod, 2);
  EXPECT_EQ(session.period().ledger(LedgerKind::Planowanie).count(), 2);
  EXPECT_TRUE(session.periodModified);
  EXPECT_EQ(plannedOnDisk(dir.dir() + "dom.0"), 0);
  EXPECT_EQ(session.db().periodEntry(1).modifiedDate(), "brak");
}

// duringOptions stands for the dialog adding a period and writing nowa.1. Cancelling shows one
// message, and none of nowa.gwb, nowa.0 or nowa.1 is left behind.
TEST_F(LifecycleTest, CancelledNewDatabaseLeavesNoFiles) {
  ui.createChoices = {db("nowa")};
  ui.optionsAccepted = false;
  ui.duringOptions = [this] {  // a period added in the dialog before it was cancelled
    session.db().periodCount = 2;
    common::writeFileAtomically(dir.dir() + "nowa.1", "x");
  };
  lifecycle.create();
  EXPECT_TRUE(ui.optionsShown);
  EXPECT_EQ(shown(), std::vector<std::string>{"Operację anulowano"});
  EXPECT_FALSE(fs::exists(dir.dir() + "nowa.gwb"));
  EXPECT_FALSE(fs::exists(dir.dir() + "nowa.0"));
  EXPECT_FALSE(fs::exists(dir.dir() + "nowa.1"));
  EXPECT_FALSE(session.databaseOpen);
}

// A new database gets the default owner, one period named marzec created today, and one sample
// dictionary entry, and it goes first in the recent list. A second create while it is open ends
// with the message that the database already exists.
TEST_F(LifecycleTest, NewDatabaseIsWrittenAndOpened) {
  ui.createChoices = {db("nowa")};
  lifecycle.create();
  ASSERT_TRUE(session.databaseOpen);
  EXPECT_EQ(session.db().ownerName, "Anonimowy");
  EXPECT_EQ(session.db().periodCount, 1);
  EXPECT_EQ(common::cp1250ToUtf8(session.db().periodEntry(1).name.view()), "marzec");
  EXPECT_EQ(session.db().periodEntry(1).createdDate(), "15-03-2011");
  EXPECT_TRUE(fs::exists(dir.dir() + "nowa.gwb"));
  EXPECT_TRUE(fs::exists(dir.dir() + "nowa.0"));
  ASSERT_EQ(session.dictionary.size(), 1u);
  EXPECT_EQ(common::cp1250ToUtf8(session.dictionary[0]), "Przykładowy opis");
  EXPECT_EQ(settings.values.config.recentDatabases[0], db("nowa"));

  lifecycle.create();
  EXPECT_EQ(shown().back(), "Baza już istnieje. Zamknij istniejącą bazę");
}

TEST_F(LifecycleTest, SaveAsStampsEveryPeriodAndLeavesOtherOldFiles) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  lifecycle.switchPeriod(2);
  const auto oldFirst = common::readWholeFile(dir.dir() + "dom.0");
  const auto oldThird = common::readWholeFile(dir.dir() + "dom.2");
  ui.createChoices = {db("kopia")};
  lifecycle.saveAs();
  EXPECT_EQ(shown().back(), "Dane zostały zapisane pod nową nazwą");
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.0"), oldFirst);
  EXPECT_EQ(common::readWholeFile(dir.dir() + "dom.2"), oldThird);
  auto copy = std::make_unique<BudgetDatabase>();
  readHeader(db("kopia"), *copy);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(copy->periodEntry(p).modifiedDate(), "15-03-2011");
  EXPECT_EQ(session.path.name, "kopia");
  EXPECT_EQ(session.currentPeriod, 2);
  EXPECT_EQ(firstExpense(), 2.0);
  EXPECT_EQ(settings.values.config.recentDatabases[0], db());  // unchanged by Save as
}

TEST_F(LifecycleTest, FailedSaveAsKeepsTheOldDatabaseAndTheLoadedPeriod) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  lifecycle.switchPeriod(2);
  ui.createChoices = {dir.dir() + "brak/kopia.gwb"};  // a folder that does not exist
  // Save as throws, and the session keeps the old folder and name and reloads period 2 with no
  // unsaved mark.
  EXPECT_THROW(lifecycle.saveAs(), common::FileError);
  EXPECT_EQ(session.path.name, "dom");
  EXPECT_EQ(session.path.dir, dir.dir());
  EXPECT_EQ(session.currentPeriod, 2);
  EXPECT_EQ(firstExpense(), 2.0);  // not the period the copy stopped at
  EXPECT_FALSE(session.periodModified);
}

// A folder at dom.0 makes the save on close throw, so the database stays open and modified. Once
// the folder is removed, the second close writes dom.0 anew and closes.
TEST_F(LifecycleTest, CloseAsksAndAFailedWriteKeepsTheDatabaseOpen) {
  writeDatabase(db(), 1);
  lifecycle.open(db());
  session.periodModified = true;
  fs::remove(dir.dir() + "dom.0");
  fs::create_directory(dir.dir() + "dom.0");  // the period file cannot be replaced
  ui.messages.answer({true, true});           // close? save changes?
  EXPECT_THROW(lifecycle.close(), common::FileError);
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(session.periodModified);

  fs::remove(dir.dir() + "dom.0");
  ui.messages.answer({true, true});
  lifecycle.close();
  EXPECT_FALSE(session.databaseOpen);
  EXPECT_FALSE(view.databaseLook);
  EXPECT_TRUE(fs::exists(dir.dir() + "dom.0"));
}

// Opening a .kl5 file shows the conversion notice first. stara.gwb then stands in place of the old
// file, and the new name goes into the recent list.
TEST_F(LifecycleTest, OlderProductDatabaseIsConverted) {
  writeDatabase(dir.dir() + "stara.kl5", 1);
  lifecycle.open(dir.dir() + "stara.kl5");
  EXPECT_EQ(shown().front(),
            "Otworzono bazę programu Kaletko 5.0. Dane zostaną zapisane jako baza programu "
            "Grosiwo");
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(fs::exists(dir.dir() + "stara.gwb"));
  EXPECT_FALSE(fs::exists(dir.dir() + "stara.kl5"));
  EXPECT_EQ(settings.values.config.recentDatabases[0], dir.dir() + "stara.gwb");
}

// One startup case: whether a recent database is set, the ask-for-recent option, and the questions
// firstPaint is expected to ask, each answered "no".
struct StartupCase {
  const char* name;
  bool withRecent;
  bool askForRecent;
  std::vector<std::string> questions;
};

// Each case uses a fresh session and its own settings file. With no recent database, the create
// question is asked. With a recent one and the option off, nothing is asked, and with the option
// on the question names the path. Every case writes start.ini.
TEST_F(LifecycleTest, StartupQuestionsFollowTheSettings) {
  writeDatabase(db(), 1);
  const StartupCase cases[] = {
      {"empty recent list", false, true, {"Czy stworzyć nową bazę danych?"}},
      {"recent, option off", true, false, {}},
      {"recent, option on", true, true, {"Czy otworzyć ostatnio używaną bazę?\n\n" + db()}},
  };
  for (const StartupCase& c : cases) {
    ScriptedLifecycle startupUi;
    Session fresh;
    SettingsFile startupSettings{{}, dir.path() / "start.ini"};
    if (c.withRecent) startupSettings.values.config.recentDatabases[0] = db();
    startupSettings.values.config.pytajOostatniaBaze = c.askForRecent;
    startupUi.messages.answer(std::vector<bool>(c.questions.size(), false));
    DatabaseLifecycle startup(fresh, fixed.formats, startupUi, view, startupSettings);
    startup.firstPaint(std::nullopt);
    EXPECT_EQ(startupUi.messages.texts(), c.questions) << c.name;
    EXPECT_TRUE(fs::exists(dir.path() / "start.ini")) << c.name;
  }
}

// A path given to firstPaint opens directly, with no question or message.
TEST_F(LifecycleTest, CommandLineDatabaseOpensWithoutQuestions) {
  writeDatabase(db(), 2);
  lifecycle.firstPaint(db());
  EXPECT_TRUE(session.databaseOpen);
  EXPECT_TRUE(shown().empty());
}

// While pytajPrzedZamknieciem is on, the exit question is asked and "no" refuses the exit. Once it
// is off, prepareExit returns true without asking, so only one question is shown.
TEST_F(LifecycleTest, ExitAsksWhenTheOptionIsSet) {
  ui.messages.answer({false});
  EXPECT_FALSE(lifecycle.prepareExit());
  settings.values.config.pytajPrzedZamknieciem = false;
  EXPECT_TRUE(lifecycle.prepareExit());
  EXPECT_EQ(shown(), std::vector<std::string>{"Czy chcesz zakończyć pracę?"});
}

}  // namespace
