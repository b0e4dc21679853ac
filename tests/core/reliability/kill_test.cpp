// Processes that write a database are killed with SIGKILL at random moments;
// after each kill the database must open and hold the state before or after
// the step that was cut: never a mix of two steps.
//
// GROSIWO_KILLS sets the number of kills per test (a few dozen by default),
// GROSIWO_KILL_SEED the seed of the random moments.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/mainwin/database_options.h"
#include "common/atomic_file.h"
#include "tests/core/reliability/program_run.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;
using testing_support::AgreeingOptions;
using testing_support::ProgramRun;
using testing_support::TempDir;
using testing_support::writeMarkedDatabase;

int envNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Starts the work in a child process and returns once it has opened the
// database; the child never returns.
pid_t startChild(const std::function<void(int readyFd)>& work) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    work(ready[1]);
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  if (::read(ready[0], &byte, 1) != 1) ADD_FAILURE() << "the child ended before it was ready";
  ::close(ready[0]);
  return pid;
}

void signalReady(int fd) {
  const char byte = 1;
  if (::write(fd, &byte, 1) != 1) ::_exit(2);
  ::close(fd);
}

void killAfter(pid_t pid, std::chrono::microseconds delay) {
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
}

std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".tmp") || name.ends_with(".journal")) names.push_back(name);
  }
  return names;
}

// What the kills left, for the figures the tests print.
struct KillFigures {
  int finishedByJournal = 0;
  int withTemporaryFiles = 0;
};

// Opens the database as the next run of the program would, and checks that
// it opened without a word.
void expectOpens(ProgramRun& run, const std::string& header, KillFigures& figures) {
  const fs::path folder = fs::path(header).parent_path();
  figures.finishedByJournal += fs::exists(folder / "dom.journal");
  figures.withTemporaryFiles += !leftovers(folder).empty();
  run.lifecycle.open(header);
  ASSERT_TRUE(run.session.databaseOpen) << "the database does not open";
  EXPECT_TRUE(run.ui.messages.texts().empty());
  for (const std::string& name : leftovers(fs::path(header).parent_path())) ADD_FAILURE() << name;
}

class KillTest : public ::testing::Test {
 protected:
  int kills = envNumber("GROSIWO_KILLS", 30);
  std::mt19937 random{static_cast<unsigned>(envNumber("GROSIWO_KILL_SEED", 20111))};
  TempDir dir;
  std::string header = dir.dir() + "dom.gwb";

  std::chrono::microseconds randomDelay(int maxMicroseconds) {
    return std::chrono::microseconds(
        std::uniform_int_distribution<int>(0, maxMicroseconds)(random));
  }
};

// A full period saved over and over, each save stamping its generation into
// the header, the period, the shopping list and the notes.
TEST_F(KillTest, SavesOfAFullPeriod) {
  writeMarkedDatabase(header, 2, 2000);
  int lastGeneration = 0;
  int advanced = 0;
  KillFigures figures;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startChild([&](int readyFd) {
      ProgramRun run(dir.path());
      run.lifecycle.open(header);
      if (!run.session.databaseOpen) ::_exit(3);
      signalReady(readyFd);
      for (int generation = lastGeneration + 1;; ++generation) {
        const std::string mark = "gen " + std::to_string(generation);
        run.session.db().ownerName = mark;
        run.session.shoppingList.items[0] = mark;
        run.session.notes[0].text = mark;
        run.session.period().ledger(LedgerKind::Rozchod).row(0).amount = generation;
        run.session.periodModified = true;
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
    const pid_t child = startChild([&](int readyFd) {
      ProgramRun run(dir.path());
      run.lifecycle.open(header);
      if (!run.session.databaseOpen) ::_exit(3);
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
