// Every file of a database through the sealing layer: with the key each file
// type reads back what was written, and the inside is exactly the plain
// layout; without the key, or with another one, nothing is read.

#include <gtest/gtest.h>

#include <memory>

#include "budget/crypto/sealed_files.h"
#include "budget/data/database_files.h"
#include "budget/data/header_file.h"
#include "budget/data/period_file.h"
#include "budget/data/period_io.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/core/crypto/crypto_fakes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
using testing_support::cheapKey;
using testing_support::TempDir;

// Builds a one-period database with one row in the Rozchod ledger and one in Ror2, then replaces
// the period with the decode of its own encoding, so the in-memory period is already in saved form
// and later comparisons of encodePeriod output match byte for byte.
std::unique_ptr<BudgetDatabase> sampleDatabase() {
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = "Kowalski";
  db->createdDate = "01-01-2011";
  db->periodCount = 1;
  db->periodEntry(1).name = "styczeń";
  resetGroupNames(db->groupNames);
  db->period.ledger(LedgerKind::Rozchod).append({"05-01-2011", 12.5, 3, "chleb"});
  db->period.ledger(LedgerKind::Ror2).append({"06-01-2011", 99.0, 1, "przelew"});
  // As a saved file holds it, so that encoding it again gives the same bytes.
  EXPECT_TRUE(decodePeriod(encodePeriod(db->period), db->period));
  return db;
}

// Each test gets a fresh temporary folder, a base path "dom" to which each file type adds its
// extension, and a key derived cheaply from "tajne".
class SealedDatabase : public ::testing::Test {
 protected:
  TempDir dir;
  std::string base = dir.dir() + "dom";
  std::unique_ptr<crypto::DatabaseKey> key = cheapKey("tajne");

  // The plain bytes inside a sealed file.
  std::string inside(const std::string& file) const {
    std::string bytes = common::readWholeFile(file);
    EXPECT_TRUE(crypto::looksSealed(bytes)) << file;
    // toPlainForm rewrites bytes in place, so the returned string holds the plain content only
    // when the result is Opened; otherwise the failed expectation names the file.
    EXPECT_EQ(crypto::toPlainForm(key.get(), bytes), crypto::OpenResult::Opened) << file;
    return bytes;
  }

  // Every file of a one-period database, sealed with the key.
  void writeSealed(const BudgetDatabase& db, const ShoppingList& list, const Notes& notes,
                   const DescriptionDictionary& dictionary) {
    writeHeader(base + ".gwb", db, key.get());
    writePeriodFile(base + ".0", db.period, key.get());
    // The shopping list and notes are sealed here by wrapping their plain encodings with
    // storedForm, while the header, period and dictionary writers take the key and seal by
    // themselves.
    common::writeFileAtomically(base + ".slz", crypto::storedForm(key.get(), encodeShoppingList(list)));
    common::writeFileAtomically(base + ".snt", crypto::storedForm(key.get(), encodeNotes(notes)));
    writeDictionary(base + ".gwo", dictionary, key.get());
  }
};

TEST_F(SealedDatabase, EveryFileTypeRoundTripsWithThePlainLayoutInside) {
  const auto db = sampleDatabase();
  ShoppingList list;
  list.items[4] = "mleko";
  Notes notes;
  notes[2] = {"zapłacić czynsz", "10-01-2011"};
  writeSealed(*db, list, notes, {"Czynsz", "Paliwo"});

  // Each unsealed file equals the plain encoder's output, so sealing wraps the unchanged layout
  // and adds nothing inside it.
  EXPECT_EQ(inside(base + ".gwb"), encodeHeader(*db));
  EXPECT_EQ(inside(base + ".0"), encodePeriod(db->period));
  EXPECT_EQ(inside(base + ".slz"), encodeShoppingList(list));
  EXPECT_EQ(inside(base + ".snt"), encodeNotes(notes));
  EXPECT_EQ(inside(base + ".gwo"), encodeDictionary({"Czynsz", "Paliwo"}));

  auto read = std::make_unique<BudgetDatabase>();
  readHeader(base + ".gwb", *read, key.get());
  EXPECT_EQ(read->ownerName, "Kowalski");
  ASSERT_TRUE(readPeriodFile(base + ".0", read->period, key.get()));
  EXPECT_EQ(encodePeriod(read->period), encodePeriod(db->period));
  ShoppingList readList;
  readShoppingList(base + ".slz", readList, key.get());
  EXPECT_EQ(readList.items[4], "mleko");
  Notes readNotesBack;
  readNotes(base + ".snt", readNotesBack, key.get());
  EXPECT_EQ(readNotesBack[2].text, notes[2].text);
  DescriptionDictionary dictionary;
  // readDictionary gives false on a good read; the wrong-key case below gets true along with an
  // empty dictionary.
  EXPECT_FALSE(readDictionary(base + ".gwo", dictionary, key.get()));
  EXPECT_EQ(dictionary, (DescriptionDictionary{"Czynsz", "Paliwo"}));
  // databaseReadable and headerIsSealed take the split path of the header and judge the whole
  // database from it.
  EXPECT_TRUE(databaseReadable(splitDatabasePath(base + ".gwb"), key.get()));
  EXPECT_TRUE(headerIsSealed(splitDatabasePath(base + ".gwb")));
}

// A sealed file read without its key, or with another, gives nothing: an
// error where the reader reports one, empty lists where it ignores one.
TEST_F(SealedDatabase, WithoutTheKeyNothingIsRead) {
  const auto db = sampleDatabase();
  ShoppingList list;
  list.items[0] = "mleko";
  writeSealed(*db, list, {}, {"Czynsz"});
  // The password is the same as the fixture key's, yet the loop expects this key to open nothing,
  // so two keys created from one password do not open each other's files.
  const auto other = cheapKey("tajne");
  for (const crypto::DatabaseKey* wrong : {static_cast<const crypto::DatabaseKey*>(nullptr),
                                           static_cast<const crypto::DatabaseKey*>(other.get())}) {
    SCOPED_TRACE(wrong ? "another key" : "no key");
    auto read = std::make_unique<BudgetDatabase>();
    // The header reader throws FileError for both a null and a foreign key, while the other
    // readers report through their results.
    EXPECT_THROW(readHeader(base + ".gwb", *read, wrong), common::FileError);
    if (wrong) {
      // The period reader is only tried with a key object here; the null-key case is covered by
      // databaseReadable below.
      EXPECT_FALSE(readPeriodFile(base + ".0", read->period, wrong));
    }
    EXPECT_FALSE(databaseReadable(splitDatabasePath(base + ".gwb"), wrong));
    // The remaining checks dereference the key, since sealedFilesNotOpening takes a reference, so
    // the null case stops here.
    if (!wrong) continue;
    ShoppingList readList;
    readShoppingList(base + ".slz", readList, wrong);
    EXPECT_TRUE(readList.items[0].empty());
    DescriptionDictionary dictionary;
    const std::string before = common::readWholeFile(base + ".gwo");
    EXPECT_TRUE(readDictionary(base + ".gwo", dictionary, wrong));
    EXPECT_TRUE(dictionary.empty());
    // A dictionary that fails to open is left as it was on disk rather than replaced by the empty
    // one that was read.
    EXPECT_EQ(common::readWholeFile(base + ".gwo"), before) << "never overwritten";
    EXPECT_EQ(sealedFilesNotOpening(splitDatabasePath(base + ".gwb"), *wrong).size(), 4u);
  }
  // With the key the files were sealed with, no file is reported as failing to open.
  EXPECT_TRUE(sealedFilesNotOpening(splitDatabasePath(base + ".gwb"), *key).empty());
}

TEST_F(SealedDatabase, APlainFileWhereASealedOneBelongsIsNotRead) {
  const auto db = sampleDatabase();
  // Written without a key, so the header and period are plain.
  writeHeader(base + ".gwb", *db);
  writePeriodFile(base + ".0", db->period);
  EXPECT_FALSE(headerIsSealed(splitDatabasePath(base + ".gwb")));
  auto read = std::make_unique<BudgetDatabase>();
  // Given a key, the readers refuse plain files instead of falling back to reading them plain,
  // whereas databaseReadable without a key accepts them.
  EXPECT_THROW(readHeader(base + ".gwb", *read, key.get()), common::FileError);
  EXPECT_FALSE(readPeriodFile(base + ".0", read->period, key.get()));
  EXPECT_TRUE(databaseReadable(splitDatabasePath(base + ".gwb")));
}

// A save copies periods it does not change as their own bytes, sealed or not.
TEST_F(SealedDatabase, SavedPeriodBytesKeepASealedFileAsItIs) {
  const auto db = sampleDatabase();
  writePeriodFile(base + ".0", db->period, key.get());
  const std::string stored = common::readWholeFile(base + ".0");
  auto scratch = std::make_unique<PeriodData>();
  bool readable = false;
  // With the right key, savedPeriodBytes returns the stored sealed bytes unchanged and sets
  // readable.
  EXPECT_EQ(savedPeriodBytes(base + ".0", *scratch, readable, key.get()), stored);
  EXPECT_TRUE(readable);
  const auto other = cheapKey("inne");
  // With another key the file does not open: readable is cleared and the result is an empty period
  // sealed with that other key, 17 records of kPeriodRecordSize once opened.
  const std::string empty = savedPeriodBytes(base + ".0", *scratch, readable, other.get());
  EXPECT_FALSE(readable);
  std::string plain = empty;
  ASSERT_EQ(crypto::toPlainForm(other.get(), plain), crypto::OpenResult::Opened);
  EXPECT_EQ(plain.size(), 17 * kPeriodRecordSize) << "an empty period, sealed";
}

}  // namespace
