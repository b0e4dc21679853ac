// A backup killed at random moments: after the next opening's recovery the
// copy and the database each hold one whole generation, never a mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "budget/backup/backup.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/side_files.h"
#include "tests/core/backup/scripted_backup.h"
#include "tests/core/mainwin/lifecycle_fixture.h"

namespace {

using namespace budget;
using testing_support::LifecycleTest;
using testing_support::writeDatabase;
namespace fs = std::filesystem;

// The generation written into the header, the shopping list and the loaded
// period (period 3) of the database at `path`; -1 where they disagree.
int generationOf(const DatabasePath& path) {
  recoverDatabaseFiles(path);
  auto db = std::make_unique<BudgetDatabase>();
  readHeader(path.savedHeaderPath(), *db);
  ShoppingList list;
  readShoppingList(path.file(".slz"), list);
  auto period = std::make_unique<PeriodData>();
  if (!readPeriodFile(path.file(".2"), *period)) return -1;
  const std::string owner = db->ownerName.str();
  if (owner == "Ala" && list.items[0].empty()) return 0;  // as the test wrote it
  const Ledger& expenses = period->ledger(LedgerKind::Rozchod);
  if (owner != list.items[0].str() || expenses.empty() ||
      std::to_string(static_cast<int>(expenses.row(expenses.count() - 1).amount)) != owner) {
    return -1;
  }
  return std::stoi(owner);
}

TEST_F(LifecycleTest, AKilledBackupLeavesWholeGenerations) {
  writeDatabase(db(), 3);
  lifecycle.open(db());
  fs::create_directory(dir.path() / "kopia");
  const DatabasePath copy = backupPathIn((dir.path() / "kopia").string(), session.path);
  std::mt19937 random(12);
  for (int round = 0; round < 6; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      testing_support::ScriptedBackup ui;
      ui.folder = (dir.path() / "kopia").string();
      try {
        for (int g = 1000 * (round + 1);; ++g) {
          session.db().ownerName = std::to_string(g);
          session.shoppingList.items[0] = std::to_string(g);
          session.period().ledger(LedgerKind::Rozchod).append({"09-01-2011", double(g), 1, "g"});
          makeBackup(session, fixed.formats, settings, ui, view);
        }
      } catch (...) {
      }
      ::_exit(1);  // never back into the test runner
    }
    ::usleep(std::uniform_int_distribution<>(20000, 400000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the backups stopped by themselves in round " << round;
    const int database = generationOf(session.path);
    EXPECT_GE(database, 0) << "round " << round;
    if (fs::exists(copy.savedHeaderPath())) {
      const int copied = generationOf(copy);
      EXPECT_GE(copied, 0) << "round " << round;
      // The copy never runs ahead of the database it was taken from.
      EXPECT_LE(copied, database) << "round " << round;
    }
  }
}

}  // namespace
