/*
 * Tests for four small data files: a shopping list, notes with dates, a description dictionary and
 * group names. Each test writes through the encode or write functions, or through
 * common::writeFileAtomically, into its own temporary folder. It then reads the file back with the
 * matching read or import function and checks both the bytes on disk and what the reader leaves
 * behind. Readers are given stale values first, so the tests also show that they replace or clear
 * their target instead of merging into it. Short, missing and unreadable files are covered for
 * each format: the dictionary reports problems as a return value, while group files throw
 * common::FileError.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "budget/data/file_key.h"
#include "budget/data/side_files.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;
namespace fs = std::filesystem;

// gtest builds a new fixture for each test, so each test gets its own TempDir and names such as
// "dom.slz" never clash.
class SideFiles : public ::testing::Test {
 protected:
  // This only builds a path, so the file need not exist; the "brak" names rely on that and are
  // never created.
  std::string file(const std::string& name) const { return (dir.path() / name).string(); }
  testing_support::TempDir dir;
};

// Items that together hold every byte but 0 and 255.
ShoppingList everyByteList() {
  ShoppingList list;
  // The slot moves on once per item, and the value continues where the inner loop stopped. Bytes
  // 1..40 go to index 0, 41..80 to index 2, and so on, until the seventh item, at index 12, holds
  // the last 14 bytes, 241..254.
  for (int value = 1, slot = 0; value <= 254; ++slot) {
    std::string item;
    for (; value <= 254 && item.size() < 40; ++value) item += static_cast<char>(value);
    list.items[static_cast<std::size_t>(slot * 2)] = item;  // odd slots stay free
  }
  return list;
}

TEST_F(SideFiles, ShoppingListRoundTripsEveryOrdinaryByte) {
  const ShoppingList list = everyByteList();
  common::writeFileAtomically(file("dom.slz"), encodeShoppingList(list));
  // The encoded list has a fixed length, whatever the items hold.
  EXPECT_EQ(fs::file_size(file("dom.slz")), kShoppingListFileSize);
  ShoppingList read;
  // Index 1 is empty in the written list, so this stale value must come back as an empty item.
  read.items[1] = "stare";
  readShoppingList(file("dom.slz"), read);
  for (std::size_t n = 0; n < kShoppingListSlots; ++n) {
    EXPECT_EQ(read.items[n], list.items[n].view()) << "slot " << n + 1;
  }
}

TEST_F(SideFiles, ShoppingListShorterThanTheBlockIsIgnored) {
  ShoppingList list;
  list.items[0] = "mleko";
  common::writeFileAtomically(file("dom.slz"), encodeShoppingList(list));
  const std::string bytes = common::readWholeFile(file("dom.slz"));
  // All but the last byte are kept, which makes the file one byte shorter than a full block.
  common::writeFileAtomically(file("dom.slz"), bytes.substr(0, kShoppingListFileSize - 1));
  // "brak.slz" is never written, so the same checks cover a missing file.
  for (const std::string& path : {file("dom.slz"), file("brak.slz")}) {
    ShoppingList read;
    read.items[0] = "stare";
    readShoppingList(path, read);
    // Rejecting the file still clears the list, including the stale entry set above.
    for (const auto& item : read.items) EXPECT_TRUE(item.empty());
  }
}

TEST_F(SideFiles, NotesRoundTripWithPlainDates) {
  Notes notes;
  notes[0] = {common::cp("Zapłacić za gaz\r\ndo piątku"), "20-03-2011"};
  notes[29] = {std::string(255, 'x'), ""};
  common::writeFileAtomically(file("dom.snt"), encodeNotes(notes));
  const std::string bytes = common::readWholeFile(file("dom.snt"));
  ASSERT_EQ(bytes.size(), kNotesFileSize);
  // Note 1's date is stored without the key at offset 256: a byte equal to its length, 10, then
  // the ten characters. The literal is split because a hex escape would otherwise take in the
  // digits that follow it.
  EXPECT_EQ(bytes.substr(256, 11), std::string("\x0A"
                                               "20-03-2011"));
  Notes read;
  // A note that is empty in the file must overwrite this stale text.
  read[5].text = "stara";
  readNotes(file("dom.snt"), read);
  for (std::size_t n = 0; n < kNoteCount; ++n) {
    EXPECT_EQ(read[n].text, notes[n].text.view()) << "note " << n + 1;
    EXPECT_EQ(read[n].date, notes[n].date.view()) << "note " << n + 1;
  }
}

TEST_F(SideFiles, NoteTextsUseKeyBytesFromOne) {
  Notes notes;
  notes[1].text = std::string(255, 'a');
  common::writeFileAtomically(file("dom.snt"), encodeNotes(notes));
  const std::string bytes = common::readWholeFile(file("dom.snt"));
  // The second note's record starts at offset 278. Its byte 0 is not checked, and its text bytes
  // follow from 1.
  const std::size_t note2 = 278;
  for (std::size_t j = 1; j <= 255; ++j) {
    // Position j uses key byte j % 40. The first text byte therefore takes key byte 1, and key
    // byte 0 is used only at 40, 80 and so on.
    const int k = fileKey()[j % 40];  // 1..39, 0, 1..39, 0, ...
    // Odd positions subtract the key byte and even positions add it. A result outside 0..255 is
    // moved back by 255, not 256.
    int v = j % 2 == 1 ? 'a' - k : 'a' + k;
    if (v < 0) v += 255;
    if (v > 255) v -= 255;
    ASSERT_EQ(static_cast<unsigned char>(bytes[note2 + j]), v) << "position " << j;
  }
}

TEST_F(SideFiles, ShortNotesFileLeavesNotesEmpty) {
  // Only the size matters here: one byte short of a full notes file.
  common::writeFileAtomically(file("dom.snt"), std::string(kNotesFileSize - 1, 'x'));
  Notes read;
  read[0] = {"stara", "01-01-2011"};
  readNotes(file("dom.snt"), read);
  EXPECT_TRUE(read[0].text.empty());
  EXPECT_TRUE(read[0].date.empty());
}

TEST_F(SideFiles, MissingDictionaryIsCreatedWithTheSampleEntry) {
  DescriptionDictionary dictionary{"stary"};
  // A missing file is not a problem, so the result is empty, but the dictionary is replaced by one
  // sample entry.
  EXPECT_FALSE(readDictionary(file("dom.gwo"), dictionary));
  ASSERT_EQ(dictionary, DescriptionDictionary{common::cp("Przykładowy opis")});
  // The sample is saved in Windows-1250 with a closing CR LF. The literal is split because 'a' is
  // a hex digit.
  EXPECT_EQ(common::readWholeFile(file("dom.gwo")),
            "Przyk\xB3"
            "adowy opis\r\n");
  // A sample that cannot be written (the folder is gone) is no error.
  EXPECT_FALSE(readDictionary(file("brak/dom.gwo"), dictionary));
  // The sample stays in memory even though it could not be saved.
  EXPECT_EQ(dictionary.size(), 1u);
}

// The user's entries are never replaced by the sample because the file
// could not be read this time.
TEST_F(SideFiles, UnreadableDictionaryIsReportedAndLeftAlone) {
  // A folder with the dictionary's name makes reading fail without any change to permissions.
  fs::create_directory(file("folder.gwo"));
  DescriptionDictionary dictionary{"stary"};
  const auto problem = readDictionary(file("folder.gwo"), dictionary);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(common::cp("Nie można odczytać słownika opisów")), std::string::npos);
  // On failure the dictionary is emptied, not filled with the sample.
  EXPECT_TRUE(dictionary.empty());
  EXPECT_TRUE(fs::is_directory(file("folder.gwo")));

  // Permission bits do not stop root from reading, so the second half could not fail when run as
  // root.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without permission";
  common::writeFileAtomically(file("dom.gwo"), "moje\r\n");
  fs::permissions(file("dom.gwo"), fs::perms::none);
  EXPECT_TRUE(readDictionary(file("dom.gwo"), dictionary));
  fs::permissions(file("dom.gwo"), fs::perms::owner_all);
  // The unreadable file was not overwritten by the sample.
  EXPECT_EQ(common::readWholeFile(file("dom.gwo")), "moje\r\n");
}

TEST_F(SideFiles, DictionaryReadingIsBounded) {
  std::string bytes;
  for (std::size_t i = 0; i < kMaxDictionaryEntries + 5; ++i) bytes += "opis\r\n";
  // The 60-byte first line counts as an entry, so after it only kMaxDictionaryEntries − 1 of the
  // "opis" lines remain.
  DescriptionDictionary dictionary = decodeDictionary(std::string(60, 'x') + "\r\n" + bytes);
  EXPECT_EQ(dictionary.size(), kMaxDictionaryEntries);
  EXPECT_EQ(dictionary[0], std::string(40, 'x'));

  // A huge file is read only as far as the limit reaches.
  common::writeFileAtomically(file("dom.gwo"), std::string(kMaxDictionaryBytes * 3, 'y'));
  EXPECT_FALSE(readDictionary(file("dom.gwo"), dictionary));
  // A single line three times the byte limit long ends up as one 40-byte entry, and no problem is
  // reported.
  EXPECT_EQ(dictionary, DescriptionDictionary{std::string(40, 'y')});
}

TEST_F(SideFiles, FailedDictionaryWriteThrows) {
  fs::create_directory(file("dom.gwo"));
  // Unlike reading, a failed write is reported by an exception.
  EXPECT_THROW(writeDictionary(file("dom.gwo"), {"a"}), common::FileError);
}

TEST_F(SideFiles, DictionaryLines) {
  struct Case {
    std::string bytes;
    DescriptionDictionary entries;
  };
  const Case cases[] = {
      {"", {}},
      {"chleb\r\nmleko\r\n", {"chleb", "mleko"}},
      {"chleb\r\nmleko", {"chleb", "mleko"}},              // last line without CR LF
      {"chleb\r\n\r\nmleko\r\n", {"chleb", "", "mleko"}},  // an empty entry stays
      {"chleb\nmleko\n", {"chleb", "mleko"}},              // LF alone
      {" a b \r\n", {" a b "}},                            // blanks kept
  };
  // An empty file gives no entries, while a missing file gives the sample.
  for (const Case& c : cases) {
    common::writeFileAtomically(file("dom.gwo"), c.bytes);
    DescriptionDictionary dictionary{"stary"};
    readDictionary(file("dom.gwo"), dictionary);
    EXPECT_EQ(dictionary, c.entries) << c.bytes;
  }
  const DescriptionDictionary polish{common::cp("Opłata za prąd"), "", "Gaz"};
  writeDictionary(file("dom.gwo"), polish);
  // Every entry, the last one included, ends with CR LF, and the text is stored in Windows-1250.
  EXPECT_EQ(common::readWholeFile(file("dom.gwo")), common::cp("Opłata za prąd\r\n\r\nGaz\r\n"));
  DescriptionDictionary read;
  readDictionary(file("dom.gwo"), read);
  EXPECT_EQ(read, polish);
}

TEST_F(SideFiles, GroupsExportAndImportUnchanged) {
  GroupNames names;
  // Defaults fill every code, so the comparison after import covers them all.
  resetGroupNames(names);
  names[1] = common::cp("ŻYWNOŚĆ EKO");  // cut to 10
  names[30] = "TRZYDZIEST";
  names[32] = "A";
  names[kDoneGroupCode] = doneGroupName();
  exportGroups(file("grupy.sgr"), names);
  const std::string bytes = common::readWholeFile(file("grupy.sgr"));
  // Each record is 11 bytes: the record at offset (code − 1) × 11 holds a length byte and up to 10
  // characters.
  ASSERT_EQ(bytes.size(), kGroupFileSize);
  EXPECT_EQ(bytes.substr(30 * 11, 11), std::string(11, '\0'));  // code 31 has no slot
  // This is code 32's record: length 1, then "A". The literal is split because 'A' is a hex digit.
  EXPECT_EQ(bytes.substr(31 * 11, 2),
            "\x01"
            "A");

  GroupNames imported;
  // This is preset the same way as in names, so the whole-array comparison does not depend on
  // whether the file carries this entry.
  imported[kDoneGroupCode] = doneGroupName();
  importGroups(file("grupy.sgr"), imported);
  EXPECT_EQ(imported, names);
}

TEST_F(SideFiles, GroupFileErrorsThrowAndChangeNothing) {
  GroupNames names;
  resetGroupNames(names);
  common::writeFileAtomically(file("krotki.sgr"), std::string(kGroupFileSize - 1, '\x03'));
  const GroupNames before = names;
  // Both the short file and the missing one throw and leave names unchanged.
  for (const std::string& path : {file("krotki.sgr"), file("brak.sgr")}) {
    EXPECT_THROW(importGroups(path, names), common::FileError) << path;
    EXPECT_EQ(names, before);
  }
  fs::create_directory(file("folder.sgr"));
  EXPECT_THROW(exportGroups(file("folder.sgr"), names), common::FileError);
  try {
    importGroups(file("Grupy łatwe.sgr"), names);
    FAIL() << "no error";
  } catch (const common::FileError& error) {  // the message is Windows-1250 text
    // The path appears in the message converted to Windows-1250.
    EXPECT_NE(std::string(error.what()).find(common::cp(file("Grupy łatwe.sgr"))),
              std::string::npos);
  }
}

}  // namespace
