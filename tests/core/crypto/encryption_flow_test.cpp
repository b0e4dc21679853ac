// The option "Szyfruj bazę hasłem" over real files: switching on and off,
// opening an encrypted database with the right, a wrong and no password,
// damage, a new password, saving, and a backup of an encrypted database.

#include <gtest/gtest.h>

#include <map>

#include "budget/backup/backup.h"
#include "budget/crypto/container.h"
#include "budget/crypto/encryption_flow.h"
#include "budget/mainwin/database_options.h"
#include "common/file_transaction.h"
#include "tests/core/backup/scripted_backup.h"
#include "tests/core/crypto/crypto_fakes.h"
#include "tests/core/reliability/program_run.h"

namespace {

using namespace budget;
using namespace testing_support;

// The database's files (not its lock) by name, each with a checksum of its
// bytes, so that a failed comparison prints short.
std::map<std::string, std::uint64_t> filesOf(const fs::path& folder) {
  std::map<std::string, std::uint64_t> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.starts_with("dom.") && !name.ends_with(".lock")) {
      files[name] = common::journalChecksum(common::readWholeFile(entry.path()));
    }
  }
  return files;
}

class Encryption : public ::testing::Test {
 protected:
  TempDir dir;
  std::string header = dir.dir() + "dom.gwb";
  std::unique_ptr<ProgramRun> run;
  ScriptedPrompts prompts;
  std::unique_ptr<crypto::DatabaseEncryption> encryption;

  void SetUp() override {
    writeMarkedDatabase(header, 3, 5);
    auto db = std::make_unique<BudgetDatabase>();
    readHeader(header, *db);
    db->password = "tajne";
    writeHeader(header, *db);
    common::writeFileAtomically(dir.dir() + "dom.gwo", "Czynsz\r\n");
    ASSERT_TRUE(open("tajne"));
  }

  // Opens the database as a new run of the program, typing the password.
  bool open(const std::string& password) {
    encryption.reset();
    run = std::make_unique<ProgramRun>(dir.path());
    run->ui.password = password;
    run->lifecycle.open(header);
    encryption = std::make_unique<crypto::DatabaseEncryption>(run->session, prompts, run->ui,
                                                              kCheapKdf);
    return run->session.databaseOpen;
  }

  void expectEverythingSealed(bool sealed) {
    for (const auto& [name, checksum] : filesOf(dir.path())) {
      EXPECT_EQ(crypto::looksSealed(common::readWholeFile(dir.path() / name)), sealed) << name;
    }
  }
};

TEST_F(Encryption, SwitchedOnTheFilesAreSealedAndOpenOnlyWithThePassword) {
  EXPECT_TRUE(encryption->available());
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  EXPECT_TRUE(encryption->encrypted());
  EXPECT_TRUE(run->session.db().password.empty()) << "the password is stored nowhere";
  EXPECT_EQ(filesOf(dir.path()).size(), 7u) << "header, three periods, three side files";
  expectEverythingSealed(true);
  const std::string sealedHeader = common::readWholeFile(header);
  EXPECT_EQ(sealedHeader.find("gen 0"), std::string::npos);

  ASSERT_TRUE(open("tajne"));
  EXPECT_TRUE(run->session.key());
  EXPECT_EQ(run->session.db().ownerName, "gen 0");
  EXPECT_EQ(run->session.period().ledger(LedgerKind::Rozchod).row(0).amount, 3);
  EXPECT_EQ(run->session.dictionary, (DescriptionDictionary{"Czynsz"}));
  EXPECT_TRUE(run->ui.messages.texts().empty());
  run->ui.messages.answer({true});
  run->lifecycle.close();
  EXPECT_FALSE(run->session.key()) << "the key goes with the database";

  const auto before = filesOf(dir.path());
  for (const char* wrong : {"", "Tajne", "tajne "}) {
    SCOPED_TRACE(wrong);
    EXPECT_FALSE(open(wrong));
    EXPECT_FALSE(run->session.key());
    EXPECT_EQ(run->ui.messages.texts(), std::vector<std::string>{"Podano złe hasło dostępu"});
  }
  EXPECT_EQ(filesOf(dir.path()), before);
}

TEST_F(Encryption, SwitchedOffTheFilesArePlainAgainAndThePasswordGuardsAsBefore) {
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  ASSERT_TRUE(open("tajne"));
  prompts.again = {"zle", "tajne"};
  EXPECT_FALSE(encryption->switchOff());
  expectEverythingSealed(true);
  ASSERT_TRUE(encryption->switchOff());
  expectEverythingSealed(false);
  EXPECT_EQ(run->session.db().password, "tajne");
  ASSERT_TRUE(open("tajne"));
  EXPECT_FALSE(run->session.key());
  EXPECT_TRUE(run->ui.passwordAsked);
  EXPECT_EQ(run->session.period().ledger(LedgerKind::Rozchod).row(0).amount, 3);
  EXPECT_FALSE(open("inne"));
}

// A switch cut after every file but the header was replaced: the header in
// place is still plain, the periods are sealed, and the journal names the
// sealed header. The opening finishes the step and asks for the password.
TEST_F(Encryption, AnOpeningFinishesASwitchCutBeforeTheHeaderWasReplaced) {
  const std::string plainHeader = common::readWholeFile(header);
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  run.reset();
  const std::string sealedHeader = common::readWholeFile(header);
  common::writeFileAtomically(header, plainHeader);
  common::writeFileAtomically(common::temporaryPathOf(header), sealedHeader);
  common::writeFileAtomically(
      dir.dir() + "dom.journal",
      common::encodeJournal({{"dom.gwb", sealedHeader.size(), common::journalChecksum(sealedHeader)}}));

  ASSERT_TRUE(open("tajne"));
  EXPECT_TRUE(run->session.key());
  EXPECT_TRUE(run->ui.messages.texts().empty());
  EXPECT_EQ(run->session.period().ledger(LedgerKind::Rozchod).row(0).amount, 3);
  EXPECT_FALSE(fs::exists(dir.dir() + "dom.journal"));
  expectEverythingSealed(true);
}

// The rewrite shows its progress file by file; cancelled half-way it leaves
// every file and the database's state as they were.
TEST_F(Encryption, ASwitchCancelledHalfWayChangesNothing) {
  const auto before = filesOf(dir.path());
  prompts.again = {"tajne"};
  prompts.cancelAt = 4;
  EXPECT_FALSE(encryption->switchOn());
  EXPECT_FALSE(encryption->encrypted());
  EXPECT_EQ(run->session.db().password, "tajne");
  EXPECT_EQ(filesOf(dir.path()), before);
  EXPECT_EQ(run->ui.messages.texts(), std::vector<std::string>{"Operację anulowano"});

  prompts.again = {"tajne"};
  prompts.cancelAt = 0;
  prompts.progress.clear();
  ASSERT_TRUE(encryption->switchOn());
  EXPECT_EQ(prompts.lastTotal, 7) << "header, three side files, three periods";
  EXPECT_EQ(prompts.progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Encryption, AWrongPasswordWhenSwitchingOnChangesNothing) {
  const auto before = filesOf(dir.path());
  prompts.again = {"tajn"};
  EXPECT_FALSE(encryption->switchOn());
  EXPECT_FALSE(encryption->encrypted());
  EXPECT_EQ(filesOf(dir.path()), before);
  EXPECT_EQ(run->ui.messages.texts(), std::vector<std::string>{"Podano złe hasło dostępu"});

  run->session.db().password.clear();
  EXPECT_FALSE(encryption->available()) << "without a password there is nothing to encrypt with";
  EXPECT_FALSE(encryption->switchOn());
}

// A damaged file is named, the database stays closed, and no file changes.
TEST_F(Encryption, ADamagedFileIsReportedAndNeverOverwritten) {
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  run->ui.messages.answer({true});
  run->lifecycle.close();
  for (const char* extension : {".2", ".slz", ".gwo"}) {
    SCOPED_TRACE(extension);
    const std::string file = dir.dir() + "dom" + extension;
    const std::string intact = common::readWholeFile(file);
    std::string damaged = intact;
    damaged[damaged.size() / 2] ^= 0x01;
    common::writeFileAtomically(file, damaged);
    const auto before = filesOf(dir.path());
    EXPECT_FALSE(open("tajne"));
    ASSERT_EQ(run->ui.messages.texts().size(), 1u);
    EXPECT_EQ(filesOf(dir.path()), before);
    common::writeFileAtomically(file, intact);
  }
  EXPECT_TRUE(open("tajne"));
}

TEST_F(Encryption, ANewLongPasswordRekeysEveryFile) {
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  const std::string longPassword(64, 'x');
  prompts.newPassword = longPassword;
  encryption->changePassword();
  EXPECT_FALSE(open("tajne"));
  ASSERT_TRUE(open(longPassword));
  EXPECT_EQ(run->session.db().ownerName, "gen 0");

  // Leaving the password dialog empty ends the encryption and the password.
  prompts.newPassword.reset();
  encryption->changePassword();
  expectEverythingSealed(false);
  ASSERT_TRUE(open(""));
  EXPECT_FALSE(run->ui.passwordAsked);
}

// Adding and deleting periods write and move sealed files; the database
// opens afterwards with the later periods renumbered.
TEST_F(Encryption, PeriodsAddedAndDeletedStaySealed) {
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  AgreeingOptions optionsUi;
  DatabaseOptions options(run->session, run->fixed.formats, optionsUi);
  options.addPeriod();
  ASSERT_EQ(run->session.db().periodCount, 4);
  options.selectPeriod(2);
  options.deletePeriod();
  ASSERT_EQ(run->session.db().periodCount, 3);
  expectEverythingSealed(true);

  run->ui.messages.answer({true});
  run->lifecycle.close();
  ASSERT_TRUE(open("tajne"));
  auto period = std::make_unique<PeriodData>();
  ASSERT_TRUE(readPeriodFile(periodFilePath(run->session.path, 2), *period, run->session.key()));
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).amount, 3) << "period 3 became 2";
  EXPECT_EQ(run->session.db().periodEntry(2).name, "id 3");
}

TEST_F(Encryption, SavesAndBackupsOfAnEncryptedDatabaseStaySealed) {
  prompts.again = {"tajne"};
  ASSERT_TRUE(encryption->switchOn());
  run->session.period().ledger(LedgerKind::Rozchod).row(0).amount = 77;
  run->session.periodModified = true;
  run->lifecycle.save();
  run->lifecycle.switchPeriod(1);
  expectEverythingSealed(true);

  const fs::path backupFolder = dir.path() / "kopie";
  fs::create_directory(backupFolder);
  ScriptedBackup backup;
  backup.folder = backupFolder.string();
  makeBackup(run->session, run->fixed.formats, run->settings, backup, run->view);
  int copied = 0;
  for (const auto& entry : fs::directory_iterator(backupFolder)) {
    if (entry.path().extension() == ".lock") continue;
    EXPECT_TRUE(crypto::looksSealed(common::readWholeFile(entry.path()))) << entry.path();
    ++copied;
  }
  EXPECT_EQ(copied, 7);

  // Restoring is opening the copy: it asks for the same password.
  header = (backupFolder / "dom_kopia.gwb").string();
  EXPECT_FALSE(open("inne"));
  ASSERT_TRUE(open("tajne"));
  EXPECT_EQ(run->session.period().ledger(LedgerKind::Rozchod).row(0).amount, 77);
}

}  // namespace
