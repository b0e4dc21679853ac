#include "common/file_transaction.h"

#include <gtest/gtest.h>

#include <set>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::FileTransaction;

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

struct Transaction : ::testing::Test {
  testing_support::TempDir dir;
  fs::path file(const std::string& name) const { return dir.path() / name; }
  fs::path journal() const { return file("dom.journal"); }
  std::string read(const std::string& name) const { return common::readWholeFile(file(name)); }

  void writeOld() {
    common::writeFileAtomically(file("dom.gwb"), "old header");
    common::writeFileAtomically(file("dom.0"), "old period");
  }
  // What a crash leaves after the journal was written: new versions in the
  // temporary files, the journal naming them, the files still old.
  // `method` is how the journal takes its checksums (earlier versions of
  // the program took them byte by byte).
  void leaveCommittedStep(const std::string& header, const std::string& period,
                          common::ChecksumMethod method = common::ChecksumMethod::Words) {
    common::writeFileAtomically(common::temporaryPathOf(file("dom.0")), period);
    common::writeFileAtomically(common::temporaryPathOf(file("dom.gwb")), header);
    const auto entry = [&](const char* name, const std::string& bytes) {
      return common::JournalEntry{name, bytes.size(), common::journalChecksum(bytes, method),
                                  false, method};
    };
    common::writeFileAtomically(
        journal(), common::encodeJournal({entry("dom.0", period), entry("dom.gwb", header)}));
  }
};

TEST_F(Transaction, CommitReplacesEveryFileAndLeavesNothingElse) {
  writeOld();
  {
    FileTransaction step(journal());
    step.stage(file("dom.0"), "new period");
    step.stage(file("dom.gwb"), "new header");
    EXPECT_EQ(read("dom.0"), "old period");  // staged only
    step.commit();
  }
  EXPECT_EQ(read("dom.0"), "new period");
  EXPECT_EQ(read("dom.gwb"), "new header");
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"dom.0", "dom.gwb"}));
}

TEST_F(Transaction, AbandonedStepChangesNothingAndCleansUp) {
  writeOld();
  { FileTransaction step(journal()); step.stage(file("dom.0"), "new period"); }
  EXPECT_EQ(read("dom.0"), "old period");
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"dom.0", "dom.gwb"}));
  EXPECT_FALSE(common::finishInterruptedTransaction(journal()));
}

TEST_F(Transaction, FolderInAFilesPlaceFailsBeforeAnythingIsReplaced) {
  writeOld();
  fs::create_directory(file("dom.1"));
  FileTransaction step(journal());
  step.stage(file("dom.gwb"), "new header");
  EXPECT_THROW(step.stage(file("dom.1"), "x"), common::FileError);
  EXPECT_EQ(read("dom.gwb"), "old header");
}

TEST_F(Transaction, CommittedStepIsFinishedAtTheNextOpening) {
  for (const auto method : {common::ChecksumMethod::Words, common::ChecksumMethod::Bytes}) {
    writeOld();
    leaveCommittedStep("new header", "new period", method);
    EXPECT_TRUE(common::finishInterruptedTransaction(journal()));
    EXPECT_EQ(read("dom.0"), "new period");
    EXPECT_EQ(read("dom.gwb"), "new header");
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"dom.0", "dom.gwb"}));
  }
}

// The byte-wise checksum stays the 64-bit FNV-1a that earlier journals
// hold; the word checksum sees every byte, its place and the length.
TEST_F(Transaction, Checksums) {
  using common::ChecksumMethod;
  EXPECT_EQ(common::journalChecksum("", ChecksumMethod::Bytes), 0xcbf29ce484222325u);
  EXPECT_EQ(common::journalChecksum("a", ChecksumMethod::Bytes), 0xaf63dc4c8601ec8cu);
  const std::string base(100, 'x');  // three 32-byte blocks and a tail
  std::set<std::uint64_t> seen{common::journalChecksum(base), common::journalChecksum(base + '\0'),
                               common::journalChecksum(base.substr(1))};
  for (std::size_t at = 0; at < base.size(); ++at) {
    for (const char c : {'y', '\0', static_cast<char>('x' ^ 0x80)}) {
      std::string changed = base;
      changed[at] = c;
      seen.insert(common::journalChecksum(changed));
    }
  }
  EXPECT_EQ(seen.size(), 3 + 3 * base.size());
}

TEST_F(Transaction, HalfRenamedStepIsFinished) {
  writeOld();
  leaveCommittedStep("new header", "new period");
  common::replaceWithTemporary(file("dom.0"));  // the crash came after the first rename
  common::finishInterruptedTransaction(journal());
  EXPECT_EQ(read("dom.0"), "new period");
  EXPECT_EQ(read("dom.gwb"), "new header");
}

// A journal that outlived its step must not apply the temporary files of a
// later step that never committed.
TEST_F(Transaction, StaleJournalIgnoresOtherBytes) {
  writeOld();
  leaveCommittedStep("new header", "new period");
  common::writeFileAtomically(common::temporaryPathOf(file("dom.gwb")), "uncommitted header");
  common::writeFileAtomically(common::temporaryPathOf(file("dom.0")), "new period!");
  common::finishInterruptedTransaction(journal());
  EXPECT_EQ(read("dom.0"), "old period");
  EXPECT_EQ(read("dom.gwb"), "old header");
  EXPECT_FALSE(fs::exists(journal()));
}

TEST_F(Transaction, JournalTexts) {
  const std::vector<common::JournalEntry> entries{
      {"dom.0", 10, 0xabc},
      {"moja baza.gwb", 0, 1},
      {"dom.1", 5, 0xdef, true},
      {"dom.2", 7, 0x123, false, common::ChecksumMethod::Bytes},
      {"dom.3", 8, 0x456, true, common::ChecksumMethod::Bytes}};
  const std::string good = common::encodeJournal(entries);
  std::vector<common::JournalEntry> read;
  ASSERT_TRUE(common::decodeJournal(good, read));
  ASSERT_EQ(read.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(read[i].name, entries[i].name);
    EXPECT_EQ(read[i].size, entries[i].size);
    EXPECT_EQ(read[i].checksum, entries[i].checksum);
    EXPECT_EQ(read[i].removal, entries[i].removal);
    EXPECT_EQ(read[i].method, entries[i].method);
  }
  // A journal of an earlier version of the program.
  ASSERT_TRUE(common::decodeJournal("grosiwo-journal 1\nfile 3 abc 5 dom.0\nend 1\n", read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].method, common::ChecksumMethod::Bytes);

  const std::string bad[] = {
      "",
      good.substr(0, good.size() - 1),  // cut before its end
      good.substr(0, good.find("end")),
      common::encodeJournal({{"../dom.0", 1, 1}}),
      common::encodeJournal({{"a/b", 1, 1}}),
      common::encodeJournal({{"..", 1, 1}}),
      common::encodeJournal({{"", 1, 1}}),
      "grosiwo-journal 1\nfile 1 1 99 dom.0\nend 1\n",
      "grosiwo-journal 1\nend 2\n",
      good + "x",
  };
  for (const std::string& text : bad) {
    EXPECT_FALSE(common::decodeJournal(text, read)) << text;
    EXPECT_TRUE(read.empty());
  }
}

// A malformed journal was never completed: the old files stand.
TEST_F(Transaction, MalformedJournalLeavesTheOldFiles) {
  writeOld();
  leaveCommittedStep("new header", "new period");
  const std::string text = common::readWholeFile(journal());
  common::writeFileAtomically(journal(), text.substr(0, text.size() / 2));
  common::finishInterruptedTransaction(journal());
  EXPECT_EQ(read("dom.gwb"), "old header");
  EXPECT_FALSE(fs::exists(journal()));
}

// The owner bounds what a journal may name: one naming a larger file is
// dropped unread, whatever its temporary files hold.
TEST_F(Transaction, JournalNamingAFileBeyondTheBoundIsDropped) {
  writeOld();
  leaveCommittedStep("new header", "a new period longer than the bound");
  EXPECT_TRUE(common::finishInterruptedTransaction(journal(), 20));
  EXPECT_EQ(read("dom.0"), "old period");
  EXPECT_EQ(read("dom.gwb"), "old header");
  EXPECT_FALSE(fs::exists(journal()));

  leaveCommittedStep("new header", "new period");
  EXPECT_TRUE(common::finishInterruptedTransaction(journal(), 10));  // exactly at the bound
  EXPECT_EQ(read("dom.0"), "new period");
}

// Interrupted writes leave their temporary file under a fixed name, which
// the next write of the same file reuses instead of adding another.
TEST_F(Transaction, TemporaryFilesDoNotPileUp) {
  common::writeFileAtomically(common::temporaryPathOf(file("dom.0")), std::string(100000, 'x'));
  common::writeFileAtomically(file("dom.0"), "new");
  EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"dom.0"});
  EXPECT_EQ(common::temporaryPathOf(file("dom.0")).filename(), "dom.0.tmp");
}

}  // namespace
