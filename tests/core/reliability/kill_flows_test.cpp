// Save as, the copy of planned expenses to another period and deleting a
// database, each killed with SIGKILL at random moments: every database left
// behind opens and holds the state before or after the step that was cut.

#include <map>
#include <memory>

#include "budget/mainwin/database_options.h"
#include "budget/mainwin/planned_copy.h"
#include "common/atomic_file.h"
#include "tests/core/reliability/kill_fixture.h"

namespace {

using namespace budget;
using namespace testing_support;

// Every file of the database, by name, with its bytes.
std::map<std::string, std::string> databaseBytes(const std::string& header, int periods) {
  const DatabasePath path = splitDatabasePath(header);
  std::map<std::string, std::string> bytes;
  for (int p = 1; p <= periods; ++p) {
    bytes[periodFilePath(path, p)] = common::readWholeFile(periodFilePath(path, p));
  }
  for (const char* extension : {".gwb", ".slz", ".snt"}) {
    bytes[path.file(extension)] = common::readWholeFile(path.file(extension));
  }
  return bytes;
}

// The generation a run stamped into the open database: the owner's name,
// the loaded period's first expense, the shopping list and the notes agree.
int stampedGeneration(const Session& session) {
  const std::string owner(session.db().ownerName.view());
  EXPECT_TRUE(owner.starts_with("gen ")) << owner;
  const int generation = std::atoi(owner.c_str() + 4);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).row(0).amount, generation);
  EXPECT_EQ(session.period().ledger(LedgerKind::Rozchod).count(), 2000);
  EXPECT_EQ(session.shoppingList.items[0], owner);
  EXPECT_EQ(session.notes[0].text, owner);
  return generation;
}

// Save as onto two copies in turn, each time with new unsaved changes: the
// original is never written, and a copy that exists holds one whole Save as.
TEST_F(KillTest, SaveAsOntoTwoCopiesInTurn) {
  writeMarkedDatabase(header, 2, 2000);
  const auto original = databaseBytes(header, 2);
  const std::string copies[] = {dir.dir() + "kopia0.gwb", dir.dir() + "kopia1.gwb"};
  int lastGeneration = 0;
  int copiesOpened = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startProgram([&](ProgramRun& run, int readyFd) {
      signalReady(readyFd);
      for (int generation = lastGeneration + 1;; ++generation) {
        stampGeneration(run, generation);
        run.ui.createChoices.push_back(copies[generation % 2]);
        run.lifecycle.saveAs();
      }
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(60000));

    EXPECT_EQ(databaseBytes(header, 2), original) << "Save as wrote into the original";
    int newest = 0;
    for (const std::string& copy : copies) {
      if (!fs::exists(copy)) continue;
      SCOPED_TRACE(copy);
      ProgramRun check(dir.path());
      expectOpens(check, copy, figures);
      if (!check.session.databaseOpen) continue;
      const int generation = stampedGeneration(check.session);
      EXPECT_EQ(copy, copies[generation % 2]) << "generation " << generation;
      auto first = std::make_unique<PeriodData>();
      ASSERT_TRUE(readPeriodFile(periodFilePath(check.session.path, 1), *first));
      EXPECT_EQ(first->ledger(LedgerKind::Rozchod).row(0).amount, 1);
      newest = std::max(newest, generation);
      ++copiesOpened;
    }
    EXPECT_GE(newest, lastGeneration) << "a finished Save as went missing";
    lastGeneration = newest;
  }
  std::cout << kills << " kills during Save as: " << copiesOpened << " copies opened, newest "
            << lastGeneration << ", " << figures.finishedByJournal << " finished from the journal, "
            << figures.withTemporaryFiles << " left temporary files\n";
}

constexpr int kPlannedRows = 100;

// Gives the loaded period the planned rows, stamped as the period is.
void seedPlannedRows(ProgramRun& run) {
  Ledger& planned = run.session.period().ledger(LedgerKind::Planowanie);
  const double stamp = run.session.period().ledger(LedgerKind::Rozchod).row(0).amount;
  for (int r = 0; r < kPlannedRows; ++r) planned.append({"07-01-2011", stamp, 3, "plan"});
  run.session.periodModified = true;
  run.lifecycle.save();
}

// Planned rows moved back and forth between two periods: each time they
// are stamped and saved where they are, then moved on; the period left and
// the one they arrive in are saved in one step. Whenever the kill comes,
// exactly one period file holds all of them, stamped alike.
TEST_F(KillTest, PlannedExpensesMovedBetweenPeriods) {
  writeMarkedDatabase(header, 2, 1000);
  {
    ProgramRun setup(dir.path());
    setup.lifecycle.open(header);
    ASSERT_TRUE(setup.session.databaseOpen);
    seedPlannedRows(setup);
  }
  int lastStamp = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startProgram([&](ProgramRun& run, int readyFd) {
      AgreeingOptions optionsUi;
      optionsUi.copyChoice = PlannedCopyChoice{0, true};
      signalReady(readyFd);
      for (int stamp = lastStamp + 1;; ++stamp) {
        for (LedgerEntry& row : run.session.period().ledger(LedgerKind::Planowanie)) row.amount = stamp;
        run.session.period().ledger(LedgerKind::Rozchod).row(0).amount = stamp;
        run.session.periodModified = true;
        run.lifecycle.save();
        const auto copy = preparePlannedCopy(run.session, optionsUi);
        if (!copy) ::_exit(4);
        run.ui.messages.answer({true});  // "Czy zapisać zmiany w edytowanym okresie ?"
        run.lifecycle.carryPlannedRows(*copy);
      }
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(40000));

    ProgramRun check(dir.path());
    expectOpens(check, header, figures);
    int holders = 0;
    auto period = std::make_unique<PeriodData>();
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE("period " + std::to_string(p));
      ASSERT_TRUE(readPeriodFile(periodFilePath(check.session.path, p), *period));
      lastStamp = std::max(lastStamp, static_cast<int>(period->ledger(LedgerKind::Rozchod).row(0).amount));
      const Ledger& planned = period->ledger(LedgerKind::Planowanie);
      if (planned.empty()) continue;
      ++holders;
      ASSERT_EQ(planned.count(), kPlannedRows);
      for (const LedgerEntry& row : planned) ASSERT_EQ(row.amount, planned.row(0).amount);
    }
    ASSERT_EQ(holders, 1) << "the planned rows are in both periods or in none";
  }
  std::cout << kills << " kills while moving planned rows: " << figures.finishedByJournal
            << " finished from the journal, " << figures.withTemporaryFiles
            << " left temporary files\n";
}

// A database deleted, killed at a random moment of the deletion: one whose
// header is there opens whole; once the header is gone the database is gone.
TEST_F(KillTest, DeletingADatabase) {
  int whole = 0;
  int cutMidway = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    writeMarkedDatabase(header, 3, 300);
    const pid_t child = startProgram([&](ProgramRun& run, int readyFd) {
      AgreeingOptions optionsUi;
      optionsUi.deletionConfirmed = true;
      DatabaseOptions options(run.session, run.fixed.formats, optionsUi);
      signalReady(readyFd);
      if (options.deleteDatabase() != OptionsOutcome::DatabaseDeleted) ::_exit(4);
      run.lifecycle.databaseDeleted();
      for (;;) ::pause();  // until the kill
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(1500));

    if (!fs::exists(header)) {
      cutMidway += fs::exists(periodFilePath(splitDatabasePath(header), 3));
      continue;
    }
    ProgramRun check(dir.path());
    expectOpens(check, header, figures);
    auto period = std::make_unique<PeriodData>();
    for (int p = 1; p <= 3; ++p) {
      SCOPED_TRACE("period " + std::to_string(p));
      ASSERT_TRUE(readPeriodFile(periodFilePath(check.session.path, p), *period));
      EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).amount, p);
      EXPECT_EQ(period->ledger(LedgerKind::Rozchod).count(), 300);
    }
    ++whole;
  }
  std::cout << kills << " kills while deleting a database: " << whole << " found it whole, "
            << cutMidway << " found it gone with files still to remove, "
            << kills - whole - cutMidway << " found it gone\n";
}

}  // namespace
