/*
 * Checks the database header file against its fixed layout: writeHeader and readHeader must
 * round-trip every field through four records of kHeaderRecordSize, text fields go through the key
 * scheme, and unused bytes stay zero. Each test builds its own database with sampleDatabase and
 * its own temporary folder. Other tests read shorter headers, which fill missing groups with
 * defaults and clear bank accounts. They also cover failures, which throw FileError and leave the
 * target database untouched, a huge file, a Windows-1250 path in the error text, and a stored
 * period count held in range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "budget/data/file_key.h"
#include "budget/data/header_file.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

// Uses Windows-1250 text through common::cp and keeps trailing blanks in the account number and
// holder, so the round trip must keep both the encoding and the padding.
std::unique_ptr<BudgetDatabase> sampleDatabase() {
  auto db = std::make_unique<BudgetDatabase>();
  db->ownerName = common::cp("Zażółć Gęślą");
  db->otherData = common::cp("ul. Długa 5\r\nKraków");
  db->createdDate = "01-02-2010";
  db->lastSaveDate = "15-03-2011";
  db->periodCount = 3;
  db->askBeforeDelete = true;
  db->password = "tajne";
  resetGroupNames(db->groupNames);
  db->groupNames[7] = common::cp("ŁÓDKA");
  db->groupNames[45] = "HOBBY";
  db->groupNames[kDoneGroupCode] = doneGroupName();
  db->periods[0] = {"01-02-201015-03-2011", common::cp("luty")};
  db->periods[2] = {"01-03-2010brak", common::cp("marzec 2010")};
  db->bankAccounts[0] = {"Konto", "12 3456 7890  ", common::cp("Jan Nowak, Łódź   "), "05-05-2005"};
  db->bankAccounts[2] = {"Oszczędności", "", "", ""};
  return db;
}

TEST(HeaderFile, RoundTripsEveryField) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "dom.gwb").string();
  const auto db = sampleDatabase();
  writeHeader(path, *db);
  // Four records of fixed size, whatever the length of the texts.
  EXPECT_EQ(std::filesystem::file_size(path), 4 * kHeaderRecordSize);

  auto read = std::make_unique<BudgetDatabase>();
  readHeader(path, *read);
  EXPECT_EQ(read->ownerName, db->ownerName.view());
  EXPECT_EQ(read->otherData, db->otherData.view());
  EXPECT_EQ(read->createdDate, "01-02-2010");
  EXPECT_EQ(read->lastSaveDate, "15-03-2011");
  EXPECT_EQ(read->periodCount, 3);
  EXPECT_TRUE(read->askBeforeDelete);
  EXPECT_EQ(read->password, "tajne");
  // Codes 1 to 61 are compared one by one, leaving out the done group's code.
  for (std::size_t code = 1; code <= 61; ++code) {
    if (code == kDoneGroupCode) continue;
    EXPECT_EQ(read->groupNames[code], db->groupNames[code].view()) << "code " << code;
  }
  EXPECT_EQ(read->periods[0].dates, "01-02-201015-03-2011");
  EXPECT_EQ(read->periods[2].name, db->periods[2].name.view());
  EXPECT_EQ(read->bankAccounts[0].name, "Konto");
  EXPECT_EQ(read->bankAccounts[0].openedDate, "05-05-2005");
  EXPECT_EQ(read->bankAccounts[2].name, db->bankAccounts[2].name.view());
  // Re-encoding what was read gives the same bytes as encoding the original, so no field was lost
  // or altered on the way.
  EXPECT_EQ(encodeHeader(*read), encodeHeader(*db));
}

TEST(HeaderFile, PackedNumberAndHolderSurviveEveryCycle) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "dom.gwb").string();
  auto db = sampleDatabase();
  writeHeader(path, *db);
  const std::vector<unsigned char> first = testing_support::readBytes(path);
  // The packed field: length 250, number padded to 40, holder, blanks.
  const std::size_t packed = kHeaderRecordSize + 41;
  EXPECT_EQ(first[packed], 250);
  std::string expected = "12 3456 7890  ";
  expected.resize(40, ' ');
  expected += common::cp("Jan Nowak, Łódź   ");
  expected.resize(250, ' ');
  EXPECT_EQ(std::string(first.begin() + packed + 1, first.begin() + packed + 251), expected);

  // Three read-and-write cycles must each give identical bytes, so the number's trailing blanks
  // and the holder's position survive every pass.
  for (int cycle = 0; cycle < 3; ++cycle) {
    auto read = std::make_unique<BudgetDatabase>();
    readHeader(path, *read);
    EXPECT_EQ(read->bankAccounts[0].number.view().substr(0, 14), "12 3456 7890  ");
    writeHeader(path, *read);
    ASSERT_EQ(testing_support::readBytes(path), first) << "cycle " << cycle;
  }
}

// A 255-character otherData at offset 41 of the first record: position j is scrambled with key
// byte (j - 1) % 40, adding at odd positions and subtracting at even ones, and a result above 255
// or below 0 wraps by 255.
TEST(HeaderFile, LongOtherDataCyclesTheKeySevenTimesAndAHalf) {
  auto db = sampleDatabase();
  db->otherData = std::string(255, 'a');
  const std::string bytes = encodeHeader(*db);
  ASSERT_EQ(static_cast<unsigned char>(bytes[41]), 255);
  for (int j = 1; j <= 255; ++j) {
    const int k = fileKey()[static_cast<std::size_t>((j - 1) % 40)];
    int v = j % 2 == 1 ? 'a' + k : 'a' - k;
    if (v > 255) v -= 255;
    if (v < 0) v += 255;
    ASSERT_EQ(static_cast<unsigned char>(bytes[41 + static_cast<std::size_t>(j)]), v)
        << "position " << j;
  }
}

TEST(HeaderFile, BytesOutsideTheFieldsAreZero) {
  const std::string bytes = encodeHeader(*sampleDatabase());
  // In records two to four, everything from byte 662 to the end of the record is zero.
  for (std::size_t record = 1; record < kHeaderRecordCount; ++record) {
    const std::string tail =
        bytes.substr(record * kHeaderRecordSize + 662, kHeaderRecordSize - 662);
    EXPECT_EQ(tail, std::string(tail.size(), '\0')) << "record " << record + 1;
  }
  // Record 3 repeats the groups 32..61 of record 2.
  EXPECT_EQ(bytes.substr(2 * kHeaderRecordSize + 332, 330),
            bytes.substr(kHeaderRecordSize + 332, 330));
}

TEST(HeaderFile, HeaderWithoutAllBankRecordsClearsAccounts) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "stary.kl5").string();
  const std::string full = encodeHeader(*sampleDatabase());
  // The file is cut to one or three full records plus 100 bytes. Group names still read keep their
  // stored values, and group 45, changed in memory beforehand, comes back as its default "INNE29",
  // so reading resets what the file lacks instead of keeping earlier values. Every bank account is
  // emptied.
  for (std::size_t records : {1, 3}) {
    common::writeFileAtomically(
        path, std::string_view(full).substr(0, records * kHeaderRecordSize + 100));
    auto db = sampleDatabase();
    db->groupNames[45] = "ZMIENIONA";
    readHeader(path, *db);
    EXPECT_EQ(db->ownerName, sampleDatabase()->ownerName.view());
    EXPECT_EQ(db->groupNames[7], common::cp("ŁÓDKA"));
    EXPECT_EQ(db->groupNames[45], "INNE29");
    EXPECT_EQ(db->groupNames[61], "INNE45");
    EXPECT_EQ(db->groupNames[kDoneGroupCode], doneGroupName().view());
    for (const BankAccountInfo& account : db->bankAccounts) {
      EXPECT_TRUE(account.name.empty());
      EXPECT_TRUE(account.number.empty());
      EXPECT_TRUE(account.holder.empty());
      EXPECT_TRUE(account.openedDate.empty());
    }
  }
}

TEST(HeaderFile, MissingOrShortHeaderThrowsAndChangesNothing) {
  testing_support::TempDir dir;
  const std::string shortPath = (dir.path() / "krotki.gwb").string();
  common::writeFileAtomically(shortPath,
                              encodeHeader(*sampleDatabase()).substr(0, kHeaderRecordSize - 1));
  for (const std::string& path :
       {shortPath, (dir.path() / "brak.gwb").string(), dir.path().string()}) {
    auto db = std::make_unique<BudgetDatabase>();
    db->ownerName = "bez zmian";
    EXPECT_THROW(readHeader(path, *db), common::FileError) << path;
    EXPECT_EQ(db->ownerName, "bez zmian");
  }
}

TEST(HeaderFile, HugeFileIsReadOnlyAsFarAsTheFourRecords) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "film.gwb";
  writeHeader(path.string(), *sampleDatabase());
  // Enlarged sparsely to 64 GiB; the read succeeds because it stops after the four records.
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);  // sparse
  auto db = std::make_unique<BudgetDatabase>();
  readHeader(path.string(), *db);
  EXPECT_EQ(db->bankAccounts[0].name, "Konto");
}

TEST(HeaderFile, ReadErrorNamesThePathInWindows1250) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "Budżet.gwb").string();
  auto db = std::make_unique<BudgetDatabase>();
  try {
    readHeader(path, *db);
    FAIL() << "no error";
  } catch (const common::FileError& error) {
    // The error text holds the path converted to Windows-1250, not the UTF-8 form that was passed
    // in.
    EXPECT_NE(std::string(error.what()).find(common::cp(path)), std::string::npos) << error.what();
  }
}

TEST(HeaderFile, OutOfRangePeriodCountIsKeptInRange) {
  std::string bytes = encodeHeader(*sampleDatabase());
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "dom.gwb").string();
  // Byte 319 holds the period count: a stored 0 reads as 1, 100 stays 100, and 255 is cut to 100.
  for (auto [stored, expected] : {std::pair{0, 1}, std::pair{100, 100}, std::pair{255, 100}}) {
    bytes[319] = static_cast<char>(stored);
    common::writeFileAtomically(path, bytes);
    auto db = std::make_unique<BudgetDatabase>();
    readHeader(path, *db);
    EXPECT_EQ(db->periodCount, expected);
  }
}

TEST(HeaderFile, WriteToAnUnwritablePlaceThrows) {
  testing_support::TempDir dir;
  // A directory standing at the header's path makes writeHeader throw FileError instead of
  // writing.
  std::filesystem::create_directory(dir.path() / "dom.gwb");
  EXPECT_THROW(writeHeader((dir.path() / "dom.gwb").string(), *sampleDatabase()),
               common::FileError);
}

}  // namespace
