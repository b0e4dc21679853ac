/*
 * Tests readPeriod and writePeriod, which move the session's current period between memory and the
 * database files. They ask through ScriptedMessages and stamp dates from FixedFormats. The fixture
 * opens a session on dom.gwb with two periods whose date text is a start date followed by "brak".
 * Period k lives in dom.(k-1): period 2 is read from dom.1 and period 1 is written to dom.0.
 * periodModified decides whether a save has anything to do. A read, a save or a declined save
 * clears it; a failed read or write keeps it set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

class PeriodIo : public ::testing::Test {
 protected:
  PeriodIo() {
    session.path = splitDatabasePath(dir.dir() + "dom.gwb");
    BudgetDatabase& db = session.db();
    db.periodCount = 2;
    // Each period's date text is ten characters of start date followed by a modification date, or
    // by "brak" while none is set.
    db.periods[0] = {"01-01-2011brak", "styczeń"};
    db.periods[1] = {"01-02-2011brak", "luty"};
    session.currentPeriod = 2;
  }
  std::string file(const std::string& name) const { return dir.dir() + name; }
  bool exists(const std::string& name) const { return fs::exists(file(name)); }

  testing_support::TempDir dir;
  testing_support::FixedFormats fixed;
  testing_support::ScriptedMessages ui;
  Session session;
};

TEST_F(PeriodIo, ReadingLoadsThePeriodAndClearsTheChangeFlag) {
  auto stored = std::make_unique<PeriodData>();
  stored->ledger(LedgerKind::Dlugi).append({"02-02-2011", 50.0, 2, "Adam"});
  writePeriodFile(file("dom.1"), *stored);
  session.periodModified = true;
  ASSERT_TRUE(readPeriod(session, 2, ui));
  EXPECT_FALSE(session.periodModified);
  EXPECT_EQ(session.period().ledger(LedgerKind::Dlugi).row(0).description, "Adam");
  // A successful read shows no message.
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(PeriodIo, UnreadablePeriodIsReported) {
  // 100 zero bytes in dom.0 make period 1 malformed; dom.1 does not exist, so period 2 is missing.
  common::writeFileAtomically(file("dom.0"), std::string(100, '\0'));
  for (int k : {1, 2}) {  // malformed, missing
    testing_support::ScriptedMessages messages;
    session.periodModified = true;
    EXPECT_FALSE(readPeriod(session, k, messages));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, "info");
    EXPECT_EQ(messages.shown()[0].text,
              "Niepoprawny format pliku. Wskaż poprawną bazę danych lub stwórz nową.");
    EXPECT_EQ(messages.shown()[0].title, "Błąd podczas odczytu pliku");
    // A failed read keeps the changes marked.
    EXPECT_TRUE(session.periodModified);
  }
}

TEST_F(PeriodIo, NothingIsWrittenWithoutChangesOrAfterNo) {
  // Without changes no question is asked and nothing is written.
  EXPECT_EQ(writePeriod(session, 2, SaveMode::AskFirst, ui, fixed.formats),
            SaveResult::NothingToSave);
  EXPECT_TRUE(ui.shown().empty());

  session.periodModified = true;
  ui.answer({false});
  EXPECT_EQ(writePeriod(session, 2, SaveMode::AskFirst, ui, fixed.formats), SaveResult::Declined);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, "Czy zapisać zmiany w edytowanym okresie ?");
  EXPECT_EQ(ui.shown()[0].title, "Zamknięcie okresu");
  // Declining clears the flag and leaves the directory empty.
  EXPECT_FALSE(session.periodModified);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(PeriodIo, SavingWritesAllFilesAndStampsToday) {
  session.period().ledger(LedgerKind::Rozchod).append({"14-03-2011", 12.5, 3, "obiad"});
  session.shoppingList.items[0] = "chleb";
  session.notes[0] = {"notatka", "16-03-2011"};
  session.periodModified = true;
  ui.answer({true});
  EXPECT_EQ(writePeriod(session, 2, SaveMode::AskFirst, ui, fixed.formats), SaveResult::Saved);
  EXPECT_FALSE(session.periodModified);
  // FixedFormats makes today 15-03-2011. That date replaces "brak" in period 2's entry, while
  // period 1 stays unchanged.
  EXPECT_EQ(session.db().lastSaveDate, "15-03-2011");
  EXPECT_EQ(session.db().periodEntry(2).dates, "01-02-201115-03-2011");
  EXPECT_EQ(session.db().periodEntry(1).dates, "01-01-2011brak");
  // The header, the period file, and the shopping-list and notes files are all written by one
  // save.
  for (const char* name : {"dom.gwb", "dom.1", "dom.slz", "dom.snt"})
    EXPECT_TRUE(exists(name)) << name;
  // Only the saved period's file is written.
  EXPECT_FALSE(exists("dom.0"));

  auto header = std::make_unique<BudgetDatabase>();
  readHeader(file("dom.gwb"), *header);
  EXPECT_EQ(header->periodEntry(2).modifiedDate(), "15-03-2011");
  auto period = std::make_unique<PeriodData>();
  ASSERT_TRUE(readPeriodFile(file("dom.1"), *period));
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).description, "obiad");
}

TEST_F(PeriodIo, ExplicitSaveDoesNotAskAndWritesTheGwbHeader) {
  // A .kl5 path marks an older product's header. An explicit save writes dom.gwb in its place and
  // never creates dom.kl5.
  session.path = splitDatabasePath(dir.dir() + "dom.kl5");
  EXPECT_TRUE(isOlderProductHeader(session.path));
  session.periodModified = true;
  EXPECT_EQ(writePeriod(session, 1, SaveMode::WithoutQuestion, ui, fixed.formats),
            SaveResult::Saved);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_TRUE(exists("dom.gwb"));
  EXPECT_TRUE(exists("dom.0"));
  EXPECT_FALSE(exists("dom.kl5"));
  EXPECT_FALSE(isOlderProductHeader(splitDatabasePath(file("dom.gwb"))));
}

TEST_F(PeriodIo, FailedWriteKeepsChangesMarkedAndOldFilesIntact) {
  const std::string oldPeriod = "poprzedni okres";
  common::writeFileAtomically(file("dom.1"), oldPeriod);
  fs::create_directory(file("dom.gwb"));  // the header cannot be replaced
  session.periodModified = true;
  EXPECT_THROW(writePeriod(session, 2, SaveMode::WithoutQuestion, ui, fixed.formats),
               common::FileError);
  EXPECT_TRUE(session.periodModified);
  // A failed header write leaves the old period file as it was.
  EXPECT_EQ(common::readWholeFile(file("dom.1")), oldPeriod);

  fs::remove(file("dom.gwb"));
  fs::remove(file("dom.1"));
  fs::create_directory(file("dom.1"));  // now the period file cannot be replaced
  EXPECT_THROW(writePeriod(session, 2, SaveMode::WithoutQuestion, ui, fixed.formats),
               common::FileError);
  // A failure writing the period file also keeps the changes marked.
  EXPECT_TRUE(session.periodModified);
}

}  // namespace
