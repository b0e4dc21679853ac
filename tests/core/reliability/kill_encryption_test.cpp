// Switching a database's encryption on and off, again and again, killed with
// SIGKILL at random moments: the next run opens the database with its
// password in one layout or the other, never a mix, holding all its data.

#include <memory>

#include "budget/crypto/encryption_flow.h"
#include "tests/core/crypto/crypto_fakes.h"
#include "tests/core/reliability/kill_fixture.h"

namespace {

using namespace budget;
using namespace testing_support;

constexpr int kPeriods = 3;

void givePassword(const std::string& header) {
  auto db = std::make_unique<BudgetDatabase>();
  readHeader(header, *db);
  db->password = "tajne";
  writeHeader(header, *db);
}

// Every period holds its own marker row, read with the database's key.
void expectAllPeriods(const Session& session) {
  auto period = std::make_unique<PeriodData>();
  for (int p = 1; p <= kPeriods; ++p) {
    ASSERT_TRUE(readPeriodFile(periodFilePath(session.path, p), *period, session.key())) << p;
    EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).amount, p);
  }
}

TEST_F(KillTest, SwitchingTheEncryptionOnAndOff) {
  writeMarkedDatabase(header, kPeriods, 400);
  givePassword(header);
  KillFigures figures;
  int sealed = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = startChild([&](int readyFd) {
      ProgramRun run(dir.path());
      run.ui.password = "tajne";
      run.lifecycle.open(header);
      if (!run.session.databaseOpen) ::_exit(3);
      ScriptedPrompts prompts;
      prompts.always = "tajne";
      crypto::DatabaseEncryption encryption(run.session, prompts, run.ui, kCheapKdf);
      signalReady(readyFd);
      for (;;) encryption.encrypted() ? encryption.switchOff() : encryption.switchOn();
    });
    ASSERT_GT(child, 0);
    killAfter(child, randomDelay(40000));

    ProgramRun check(dir.path());
    check.ui.password = "tajne";
    expectOpens(check, header, figures);
    ASSERT_TRUE(check.session.databaseOpen);
    EXPECT_EQ(check.session.db().ownerName, "gen 0");
    expectAllPeriods(check.session);
    sealed += check.session.key() != nullptr;
  }
  std::printf("%d kills: %d left it encrypted, %d plain; %d finished by the journal, %d with "
              "temporary files\n",
              kills, sealed, kills - sealed, figures.finishedByJournal, figures.withTemporaryFiles);
}

}  // namespace
