#pragma once
// Shared parts of the kill tests: a child process that writes a database is
// killed with SIGKILL at a random moment, and the next run must open what it
// left without a word.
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
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/reliability/program_run.h"

namespace testing_support {

inline int envNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Starts the work in a child process and returns once the child has called
// signalReady; the child never returns.
inline pid_t startChild(const std::function<void(int readyFd)>& work) {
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

inline void signalReady(int fd) {
  const char byte = 1;
  if (::write(fd, &byte, 1) != 1) ::_exit(2);
  ::close(fd);
}

inline void killAfter(pid_t pid, std::chrono::microseconds delay) {
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
}

// Temporary files and journals in the folder.
inline std::vector<std::string> leftovers(const fs::path& folder) {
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
// it opened without a word and left no temporary file of its own.
inline void expectOpens(ProgramRun& run, const std::string& header, KillFigures& figures) {
  const fs::path folder = fs::path(header).parent_path();
  const std::string name = fs::path(header).stem();
  figures.finishedByJournal += fs::exists(folder / (name + ".journal"));
  figures.withTemporaryFiles += !leftovers(folder).empty();
  run.lifecycle.open(header);
  ASSERT_TRUE(run.session.databaseOpen) << "the database does not open";
  EXPECT_TRUE(run.ui.messages.texts().empty());
  for (const std::string& file : leftovers(folder)) {
    if (file.starts_with(name + ".") || file.starts_with(name + "_")) ADD_FAILURE() << file;
  }
}

// Stamps one generation into the header, the shopping list, the notes and the
// loaded period, and marks the period changed, so a save writes all four.
inline void stampGeneration(ProgramRun& run, int generation) {
  const std::string mark = "gen " + std::to_string(generation);
  run.session.db().ownerName = mark;
  run.session.shoppingList.items[0] = mark;
  run.session.notes[0].text = mark;
  run.session.period().ledger(LedgerKind::Rozchod).row(0).amount = generation;
  run.session.periodModified = true;
}

class KillTest : public ::testing::Test {
 protected:
  int kills = envNumber("GROSIWO_KILLS", 30);
  std::mt19937 random{static_cast<unsigned>(envNumber("GROSIWO_KILL_SEED", 20111))};
  TempDir dir;
  std::string header = dir.dir() + "dom.gwb";

  // A child program that opens the database (or ends with status 3) and
  // hands it to work, which calls signalReady where the part to kill begins.
  pid_t startProgram(const std::function<void(ProgramRun& run, int readyFd)>& work) {
    return startChild([&](int readyFd) {
      ProgramRun run(dir.path());
      run.lifecycle.open(header);
      if (!run.session.databaseOpen) ::_exit(3);
      work(run, readyFd);
    });
  }

  std::chrono::microseconds randomDelay(int maxMicroseconds) {
    return std::chrono::microseconds(
        std::uniform_int_distribution<int>(0, maxMicroseconds)(random));
  }
};

}  // namespace testing_support
