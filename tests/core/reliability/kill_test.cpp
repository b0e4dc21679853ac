// Processes that save, add and delete periods are killed with SIGKILL at
// random moments; after each kill the database must open and hold the state
// before or after the step that was cut: never a mix of two steps.

#include <memory>

#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/mainwin/database_options.h"
#include "tests/core/reliability/kill_fixture.h"

namespace {

using namespace budget;
using namespace testing_support;

// A full period saved over and over, each save stamping its generation into
// the header, the period, the shopping list and the notes.
TEST_F(KillTest, SavesOfAFullPeriod) {
  writeMarkedDatabase(header, 2, 2000);
  int lastGeneration = 0;
  int advanced = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startProgram([&](ProgramRun& run, int readyFd) {
      signalReady(readyFd);
      for (int generation = lastGeneration + 1;; ++generation) {
        stampGeneration(run, generation);
        run.lifecycle.save();
      }
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(60000));

    ProgramRun check(dir.path());
    expectOpens(check, header, figures);
    const std::string owner(check.session.db().ownerName.view());
    ASSERT_TRUE(owner.starts_with("gen ")) << owner;
    const int generation = std::atoi(owner.c_str() + 4);
    EXPECT_GE(generation, lastGeneration);
    // Before the first save the loaded period 2 holds its first marker, 2.
    EXPECT_EQ(check.session.period().ledger(LedgerKind::Rozchod).row(0).amount,
              generation == 0 ? 2 : generation);
    EXPECT_EQ(check.session.period().ledger(LedgerKind::Rozchod).count(), 2000);
    if (generation > 0) {
      EXPECT_EQ(check.session.shoppingList.items[0], owner);
      EXPECT_EQ(check.session.notes[0].text, owner);
    }
    advanced += generation > lastGeneration;
    lastGeneration = generation;
  }
  std::cout << kills << " kills while saving: " << advanced << " after a new save, "
            << figures.finishedByJournal << " finished from the journal, "
            << figures.withTemporaryFiles << " left temporary files\n";
}

// Periods added (then named and saved) and deleted in turn.
TEST_F(KillTest, AddingAndDeletingPeriods) {
  writeMarkedDatabase(header, 4, 50);
  int nextId = 100;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const unsigned childSeed = random();
    const pid_t child = startProgram([&](ProgramRun& run, int readyFd) {
      AgreeingOptions optionsUi;
      DatabaseOptions options(run.session, run.fixed.formats, optionsUi);
      std::mt19937 choice(childSeed);
      signalReady(readyFd);
      for (int id = nextId;; ++id) {
        const int count = run.session.db().periodCount;
        if (count < 3 || (count < 8 && choice() % 2 == 0)) {
          options.addPeriod();
          run.session.db().periodEntry(run.session.currentPeriod).name = "id " + std::to_string(id);
          run.session.period().ledger(LedgerKind::Rozchod).append({"05-01-2011", double(id), 1, "x"});
          run.session.periodModified = true;
          run.lifecycle.save();
        } else {
          options.selectPeriod(1 + static_cast<int>(choice() % static_cast<unsigned>(count)));
          options.deletePeriod();
        }
      }
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(40000));
    nextId += 1000;

    ProgramRun check(dir.path());
    expectOpens(check, header, figures);
    const BudgetDatabase& db = check.session.db();
    auto period = std::make_unique<PeriodData>();
    for (int p = 1; p <= db.periodCount; ++p) {
      SCOPED_TRACE("period " + std::to_string(p) + " of " + std::to_string(db.periodCount));
      ASSERT_TRUE(readPeriodFile(periodFilePath(check.session.path, p), *period));
      const std::string name(db.periodEntry(p).name.view());
      const Ledger& expenses = period->ledger(LedgerKind::Rozchod);
      if (name.starts_with("id ")) {
        ASSERT_FALSE(expenses.empty()) << name;
        EXPECT_EQ(expenses.row(0).amount, std::atoi(name.c_str() + 3)) << name;
      } else {
        EXPECT_TRUE(expenses.empty()) << "an added period not yet named: " << name;
      }
    }
  }
  std::cout << kills << " kills while adding and deleting periods: " << figures.finishedByJournal
            << " finished from the journal, " << figures.withTemporaryFiles
            << " left temporary files\n";
}

}  // namespace
