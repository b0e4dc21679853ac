// Faults injected into the file layer: this test program puts its own
// write, fsync, close and rename in front of the C library's, and makes one
// of them fail at a chosen point while a writer runs. For every writer and
// every such point: a failure reaches the caller, no flow reports success
// after it, and the files (once the next opening has run its recovery) are
// all as before the step or all as after it. GROSIWO_FAULTS=all tries every
// fault point instead of a spread of them.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "budget/data/database_files.h"
#include "budget/data/settings.h"
#include "budget/mainwin/database_options.h"
#include "budget/mainwin/planned_copy.h"
#include "tests/core/reliability/program_run.h"

namespace {

enum class Call { Write, Fsync, Close, Rename };

// The one fault armed at a time. For Write, `countdown` is the number of
// bytes that still go through; for the others, the number of calls up to
// and including the failing one.
struct FaultPlan {
  bool armed = false;
  Call call = Call::Write;
  long countdown = 0;
  bool triggered = false;
};
FaultPlan plan;

bool armedFor(Call call) { return plan.armed && plan.call == call; }

// Counts down one call; true when this is the one that fails.
bool failsNow(Call call) {
  if (!armedFor(call) || plan.triggered || --plan.countdown > 0) return false;
  plan.triggered = true;
  return true;
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
  static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2 && armedFor(Call::Write) && !plan.triggered) {
    if (plan.countdown <= 0) {
      plan.triggered = true;
      errno = ENOSPC;
      return -1;
    }
    size = std::min<size_t>(size, static_cast<size_t>(plan.countdown));  // a short write first
    plan.countdown -= static_cast<long>(size);
  }
  return next(fd, bytes, size);
}

extern "C" int fsync(int fd) {
  static const auto next = real<int (*)(int)>("fsync");
  if (failsNow(Call::Fsync)) {
    errno = EIO;
    return -1;
  }
  return next(fd);
}

// Only closing a file that was written can lose data; a lock file holds
// none.
bool holdsData(int fd) {
  const int mode = ::fcntl(fd, F_GETFL);
  if (mode < 0 || (mode & O_ACCMODE) == O_RDONLY) return false;
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
  // A released lock is closed after its name is gone: "... .lock (deleted)".
  return n <= 0 || std::string_view(path, static_cast<std::size_t>(n)).find(".lock") ==
                       std::string_view::npos;
}

extern "C" int close(int fd) {
  static const auto next = real<int (*)(int)>("close");
  const bool written = holdsData(fd);
  const int result = next(fd);
  if (written && failsNow(Call::Close)) {
    errno = EIO;
    return -1;
  }
  return result;
}

extern "C" int rename(const char* from, const char* to) {
  static const auto next = real<int (*)(const char*, const char*)>("rename");
  if (failsNow(Call::Rename)) {
    errno = ENOSPC;
    return -1;
  }
  return next(from, to);
}

namespace {

using namespace budget;
namespace fs = std::filesystem;
using testing_support::AgreeingOptions;
using testing_support::ProgramRun;
using testing_support::TempDir;

using Snapshot = std::map<std::string, std::string>;

// The files of the folder with their bytes; the lock and the settings file
// belong to the run, not to the database.
Snapshot snapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".lock") || name == "grosiwo.ini" || !entry.is_regular_file()) continue;
    files[name] = common::readWholeFile(entry.path());
  }
  return files;
}

// One writer: runs it over an open database and tells whether the flow
// reported success.
struct Writer {
  const char* name;
  std::function<bool(ProgramRun&, const fs::path& folder)> run;
};

std::string header(const fs::path& folder) { return (folder / "dom.gwb").string(); }

const Writer kWriters[] = {
    {"save",
     [](ProgramRun& run, const fs::path&) {
       run.session.period().ledger(LedgerKind::Przychod).append({"07-01-2011", 3.0, 0, "nowy"});
       run.session.shoppingList.items[0] = "chleb";
       run.session.periodModified = true;
       run.lifecycle.save();
       return !run.session.periodModified;
     }},
    {"add period",
     [](ProgramRun& run, const fs::path&) {
       AgreeingOptions ui;
       DatabaseOptions(run.session, run.fixed.formats, ui).addPeriod();
       return ui.messages.texts() == std::vector<std::string>{"Dodano nowy okres"};
     }},
    {"delete period",
     [](ProgramRun& run, const fs::path&) {
       AgreeingOptions ui;
       DatabaseOptions options(run.session, run.fixed.formats, ui);
       options.selectPeriod(1);
       options.deletePeriod();
       return run.session.db().periodCount == 2;
     }},
    {"planned move",
     [](ProgramRun& run, const fs::path&) {
       run.session.period().ledger(LedgerKind::Planowanie).append({"07-01-2011", 4.0, 3, "plan"});
       AgreeingOptions ui;
       ui.copyChoice = PlannedCopyChoice{0, true};
       const auto copy = preparePlannedCopy(run.session, ui);
       run.ui.messages.answer({true});  // save the period left
       run.lifecycle.carryPlannedRows(*copy);
       return !run.session.periodModified && run.session.currentPeriod == 1;
     }},
    {"save as",
     [](ProgramRun& run, const fs::path& folder) {
       run.ui.createChoices = {(folder / "kopia.gwb").string()};
       run.lifecycle.saveAs();
       return run.ui.messages.texts().back() == "Dane zostały zapisane pod nową nazwą";
     }},
    {"options OK",
     [](ProgramRun& run, const fs::path&) {
       AgreeingOptions ui;
       DatabaseOptions(run.session, run.fixed.formats, ui).apply({"Ola", "inne", {"a", "b", "c"}, true});
       return true;
     }},
    {"dictionary",
     [](ProgramRun& run, const fs::path&) {
       writeDictionary(run.session.path.file(".gwo"), {"prąd", "gaz"});
       return true;
     }},
    {"group export",
     [](ProgramRun& run, const fs::path& folder) {
       exportGroups((folder / "grupy.sgr").string(), run.session.db().groupNames);
       return true;
     }},
    {"settings",
     [](ProgramRun& run, const fs::path&) {
       ProgramSettings settings;
       settings.config.recentDatabases[0] = "/dom.gwb";
       saveSettings(run.settings.path.parent_path() / "ustawienia.ini", settings);
       return true;
     }},
};

struct Outcome {
  bool threw = false;
  bool reportedSuccess = false;
  bool triggered = false;
  Snapshot before;
  Snapshot after;  // once the next opening recovered
};

Outcome runWriter(const Writer& writer, const FaultPlan* fault) {
  TempDir dir;
  testing_support::writeMarkedDatabase(header(dir.path()), 3, 20);
  Outcome outcome;
  {
    ProgramRun run(dir.path());
    run.lifecycle.open(header(dir.path()));
    EXPECT_TRUE(run.session.databaseOpen);
    outcome.before = snapshot(dir.path());
    if (fault) plan = *fault;
    try {
      outcome.reportedSuccess = writer.run(run, dir.path());
    } catch (const common::FileError&) {
      outcome.threw = true;
    }
    outcome.triggered = plan.triggered;
    plan = {};
  }
  recoverDatabaseFiles(splitDatabasePath(header(dir.path())));
  recoverDatabaseFiles(splitDatabasePath((dir.path() / "kopia.gwb").string()));
  outcome.after = snapshot(dir.path());
  return outcome;
}

// Every point with GROSIWO_FAULTS=all; a spread of them by default, which
// keeps the suite quick (each point writes a database with synced files).
std::vector<FaultPlan> faultPoints() {
  const char* all = std::getenv("GROSIWO_FAULTS");
  const bool every = all && std::string_view(all) == "all";
  std::vector<FaultPlan> points;
  for (long bytes : {0L, 1L, 100L, 5000L, 20000L, 200000L}) {
    if (every || bytes != 1) points.push_back({true, Call::Write, bytes});
  }
  for (Call call : {Call::Fsync, Call::Close, Call::Rename}) {
    for (long n = 1; n <= 9; ++n) {
      if (every || n <= 3 || n % 3 == 0) points.push_back({true, call, n});
    }
  }
  return points;
}

std::string describe(const FaultPlan& fault) {
  static const char* names[] = {"write after bytes", "fsync", "close", "rename"};
  return std::string(names[static_cast<int>(fault.call)]) + " " + std::to_string(fault.countdown);
}

TEST(FaultInjection, EveryWriterFailsSafely) {
  int injected = 0;
  for (const Writer& writer : kWriters) {
    const Outcome clean = runWriter(writer, nullptr);
    ASSERT_FALSE(clean.threw) << writer.name;
    ASSERT_TRUE(clean.reportedSuccess) << writer.name;
    ASSERT_FALSE(clean.before == clean.after) << writer.name << " wrote nothing";
    for (const FaultPlan& fault : faultPoints()) {
      SCOPED_TRACE(std::string(writer.name) + ", " + describe(fault));
      const Outcome faulty = runWriter(writer, &fault);
      EXPECT_TRUE(faulty.before == clean.before);
      if (!faulty.triggered) {
        EXPECT_FALSE(faulty.threw);
        EXPECT_TRUE(faulty.after == clean.after);
        continue;
      }
      ++injected;
      EXPECT_TRUE(faulty.threw) << "a failed write reported as success";
      EXPECT_FALSE(faulty.reportedSuccess && writer.name != std::string("options OK"));
      EXPECT_TRUE(faulty.after == faulty.before || faulty.after == clean.after)
          << "the files are neither the old nor the new version";
    }
  }
  std::printf("%d faults injected into %zu writers\n", injected, std::size(kWriters));
  // None would mean that the file functions above were not put in front of
  // the C library's (a sanitizer's runtime, say), and nothing was tested.
  EXPECT_GT(injected, 0);
}

}  // namespace
