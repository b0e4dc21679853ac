// The register's two files: sizes, defaults, the count, every reserved byte
// kept, and what a damaged start does to the files it could not use.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/file_transaction.h"
#include "tests/support/temp_dir.h"
#include "verozize/meter_files.h"

namespace verozize {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

std::vector<unsigned char> randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<unsigned char> bytes(size);
  for (auto& b : bytes) b = static_cast<unsigned char>(random());
  return bytes;
}

// A readings file of `count` readings dated 01-0m-2020, reserved bytes random.
std::vector<unsigned char> readingsFile(int count, unsigned seed = 7) {
  std::vector<unsigned char> bytes = randomBytes(kReadingsFileSize, seed);
  for (int i = 0; i < kReadingSlots; ++i) {
    MeterReading slot;
    std::copy_n(bytes.begin() + i * kReadingRecordSize, kReadingRecordSize, slot.bytes().begin());
    if (i < count) {
      slot.setKind(1 + i % 4);
      slot.setDate("01-0" + std::to_string(1 + i % 9) + "-2020");
      slot.setValue(100.0 + i);
    } else {
      slot.setKind(0);
      slot.setDate("");
      slot.setValue(0);
    }
    std::copy(slot.bytes().begin(), slot.bytes().end(), bytes.begin() + i * kReadingRecordSize);
  }
  return bytes;
}

std::vector<unsigned char> kindsFile(unsigned seed = 3) {
  std::vector<unsigned char> bytes = randomBytes(kKindsFileSize, seed);
  for (int k = 0; k < kKindCount; ++k) bytes[k * kKindRecordSize] = 5;  // valid name lengths
  return bytes;
}

TEST(MeterFiles, FirstStartGivesDefaultsAndSavesBothFilesWithTheirSizes) {
  TempDir dir;
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 0);
  EXPECT_EQ(store.data().kind(1).name(), "Energia elektryczna");
  EXPECT_EQ(common::cp1250ToUtf8(store.data().kind(3).name()), "Ciepła woda");
  EXPECT_EQ(store.data().kind(4).name(), "Zimna woda");
  EXPECT_EQ(store.data().kind(5).name(), "Inny 1");
  EXPECT_EQ(store.data().kind(50).name(), "Inny 46");
  for (int k = 1; k <= kKindCount; ++k) EXPECT_EQ(store.data().kind(k).price(), 0);
  EXPECT_TRUE(store.needsSave());
  store.SaveMeterRegister();
  EXPECT_EQ(fs::file_size(dir.path() / "dane.edt"), 2400u);
  EXPECT_EQ(fs::file_size(dir.path() / "rodzaje.edt"), 52000u);
}

TEST(MeterFiles, LoadAndSaveKeepEveryByte) {
  TempDir dir;
  const auto kinds = kindsFile();
  const auto readings = readingsFile(12);
  writeBytes(dir.path() / "dane.edt", kinds);
  writeBytes(dir.path() / "rodzaje.edt", readings);
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 12);
  EXPECT_TRUE(store.unusedFiles().empty());
  store.SaveMeterRegister();
  EXPECT_EQ(readBytes(dir.path() / "dane.edt"), kinds);
  EXPECT_EQ(readBytes(dir.path() / "rodzaje.edt"), readings);
}

TEST(MeterFiles, LongerFilesAreReadUpToTheirBlock) {
  TempDir dir;
  auto kinds = kindsFile();
  auto readings = readingsFile(3);
  kinds.resize(kKindsFileSize + 100, 'x');
  readings.resize(kReadingsFileSize + 7, 'y');
  writeBytes(dir.path() / "dane.edt", kinds);
  writeBytes(dir.path() / "rodzaje.edt", readings);
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 3);
  EXPECT_TRUE(store.unusedFiles().empty());
}

TEST(MeterFiles, TheCountEndsAtTheFirstEmptyDate) {
  TempDir dir;
  auto readings = readingsFile(8);
  readings[4 * kReadingRecordSize + 4] = 0;  // slot 5: empty date
  writeBytes(dir.path() / "dane.edt", kindsFile());
  writeBytes(dir.path() / "rodzaje.edt", readings);
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 4);
  // Slots 6..8 would come back once slot 5 is filled: they are cleared, and
  // a copy of the file they came from is kept.
  EXPECT_TRUE(store.data().reading(6).date().empty());
  ASSERT_EQ(store.unusedFiles().size(), 1u);
  EXPECT_EQ(store.unusedFiles()[0].reason, UnusedFile::Reason::LaterReadings);
  EXPECT_EQ(readBytes(dir.path() / "rodzaje.edt.bak"), readings);
  const std::string report = common::cp1250ToUtf8(store.startReport());
  EXPECT_NE(report.find("Plik " + (dir.path() / "rodzaje.edt").string() + " jest uszkodzony;"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("bez odczytów"), std::string::npos) << report;
}

// Every way a start cannot use the files: defaults, no readings, a copy of
// each existing file kept at once and named to the user, and the files
// themselves left alone until the user changes something.
TEST(MeterFiles, ADamagedStartSaysSoAndKeepsACopyOfEachFile) {
  struct Case {
    const char* name;
    bool kinds;
    std::size_t kindsSize;
    bool readings;
    std::size_t readingsSize;
    const char* damaged;  // the file the report calls damaged, if any
  };
  const Case cases[] = {
      {"readings missing", true, kKindsFileSize, false, 0, nullptr},
      {"readings short", true, kKindsFileSize, true, kReadingsFileSize - 1, "rodzaje.edt"},
      {"kinds short", true, 100, true, kReadingsFileSize, "dane.edt"},
      {"kinds missing", false, 0, true, kReadingsFileSize, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto kinds = kindsFile();
    auto readings = readingsFile(6);
    kinds.resize(c.kindsSize);
    readings.resize(c.readingsSize);
    if (c.kinds) writeBytes(dir.path() / "dane.edt", kinds);
    if (c.readings) writeBytes(dir.path() / "rodzaje.edt", readings);
    MeterStore store(dir.path());
    store.LoadMeterRegister();
    EXPECT_EQ(store.data().count(), 0);
    EXPECT_EQ(store.data().kind(1).name(), "Energia elektryczna");
    EXPECT_FALSE(store.needsSave());

    const std::string report = common::cp1250ToUtf8(store.startReport());
    if (c.damaged) {
      EXPECT_NE(report.find("Plik " + (dir.path() / c.damaged).string() + " jest uszkodzony;"),
                std::string::npos)
          << report;
    }
    for (const char* file : {"dane.edt", "rodzaje.edt"}) {
      if (!fs::exists(dir.path() / file)) continue;
      const fs::path copy = dir.path() / (std::string(file) + ".bak");
      EXPECT_EQ(readBytes(copy), readBytes(dir.path() / file)) << file;
      EXPECT_NE(report.find("zachowano jako " + copy.string()), std::string::npos) << report;
    }
    EXPECT_NE(report.find("bez odczytów"), std::string::npos) << report;

    store.data().AddReading(1, "01-01-2021", 5);
    store.markModified();
    EXPECT_TRUE(store.needsSave());
    store.SaveMeterRegister();
    EXPECT_EQ(fs::file_size(dir.path() / "rodzaje.edt"), kReadingsFileSize);
    if (c.kinds) {
      EXPECT_EQ(readBytes(dir.path() / "dane.edt.bak"), kinds);
    }
    if (c.readings) {
      EXPECT_EQ(readBytes(dir.path() / "rodzaje.edt.bak"), readings);
    }
    EXPECT_TRUE(store.unusedFiles().empty());
    EXPECT_TRUE(store.startReport().empty());
  }
}

// Each start with another damaged file keeps one more copy, up to five; a
// file that stays the same over several starts is kept once.
TEST(MeterFiles, OlderCopiesAreKeptAndTheOldestDropped) {
  TempDir dir;
  const fs::path kinds = dir.path() / "dane.edt";
  const auto damaged = [](int n) {
    return std::vector<unsigned char>(10, static_cast<unsigned char>(n));
  };
  for (int start = 1; start <= 7; ++start) {
    writeBytes(kinds, damaged(start));
    MeterStore store(dir.path());
    store.LoadMeterRegister();
    store.LoadMeterRegister();  // the same damaged file again: no new copy
  }
  EXPECT_EQ(readBytes(dir.path() / "dane.edt.bak"), damaged(7));
  for (int n = 2; n <= 5; ++n) {
    EXPECT_EQ(readBytes(dir.path() / ("dane.edt.bak" + std::to_string(n))), damaged(8 - n)) << n;
  }
  EXPECT_FALSE(fs::exists(dir.path() / "dane.edt.bak6"));
  EXPECT_FALSE(fs::exists(dir.path() / "dane.edt.bak.tmp"));
}

// A save cut off before its journal was written leaves temporary files; the
// next start reads the old files and removes them.
TEST(MeterFiles, AStartRemovesTheTemporaryFilesOfACutSave) {
  TempDir dir;
  const auto kinds = kindsFile();
  const auto readings = readingsFile(4);
  writeBytes(dir.path() / "dane.edt", kinds);
  writeBytes(dir.path() / "rodzaje.edt", readings);
  writeBytes(dir.path() / "dane.edt.tmp", kindsFile(9));
  writeBytes(dir.path() / "rodzaje.edt.tmp", std::vector<unsigned char>(5, 1));
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 4);
  EXPECT_TRUE(store.startReport().empty());
  EXPECT_FALSE(fs::exists(dir.path() / "dane.edt.tmp"));
  EXPECT_FALSE(fs::exists(dir.path() / "rodzaje.edt.tmp"));
  store.SaveMeterRegister();
  EXPECT_EQ(readBytes(dir.path() / "dane.edt"), kinds);
  EXPECT_FALSE(fs::exists(dir.path() / kJournalFileName));
}

// A save is one step: when the readings cannot be written, the kinds file
// keeps the previous save's bytes too.
TEST(MeterFiles, AFailedSaveReplacesNeitherFile) {
  TempDir dir;
  const auto kinds = kindsFile();
  const auto readings = readingsFile(3);
  writeBytes(dir.path() / "dane.edt", kinds);
  writeBytes(dir.path() / "rodzaje.edt", readings);
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  store.data().kind(1).setPrice(777);
  store.data().AddReading(2, "02-02-2022", 1);
  store.markModified();
  fs::create_directory(dir.path() / "rodzaje.edt.tmp");  // the readings cannot be staged
  EXPECT_THROW(store.SaveMeterRegister(), common::FileError);
  EXPECT_EQ(readBytes(dir.path() / "dane.edt"), kinds);
  EXPECT_EQ(readBytes(dir.path() / "rodzaje.edt"), readings);
  EXPECT_TRUE(store.modified());
}

// A save that cannot be finished may leave the two files from two saves:
// the start uses neither, says why, and keeps copies of what it can.
TEST(MeterFiles, ASaveThatCannotBeFinishedIsReportedAndNeitherFileUsed) {
  TempDir dir;
  const auto readings = readingsFile(3);
  writeBytes(dir.path() / "rodzaje.edt", readings);
  // A committed save of the kinds whose file is now a folder that holds
  // something, so its new version cannot be put in place.
  const std::string newKinds(kKindsFileSize, 'k');
  common::JournalEntry entry;
  entry.name = kKindsFileName;
  entry.size = newKinds.size();
  entry.checksum = common::journalChecksum(newKinds);
  common::writeFileAtomically(dir.path() / "dane.edt.tmp", newKinds);
  common::writeFileAtomically(dir.path() / kJournalFileName, common::encodeJournal({entry}));
  fs::create_directories(dir.path() / "dane.edt" / "x");

  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_EQ(store.data().count(), 0);
  EXPECT_EQ(store.unusedFiles().size(), 2u);
  EXPECT_FALSE(store.needsSave());
  const std::string report = common::cp1250ToUtf8(store.startReport());
  EXPECT_NE(report.find("nie udało się dokończyć ostatniego zapisu"), std::string::npos) << report;
  EXPECT_EQ(readBytes(dir.path() / "rodzaje.edt.bak"), readings);
}

// A kinds file that cannot even be copied is never written over.
TEST(MeterFiles, AFileThatCannotBeCopiedIsNotReplaced) {
  TempDir dir;
  fs::create_directory(dir.path() / "dane.edt");
  MeterStore store(dir.path());
  store.LoadMeterRegister();
  EXPECT_NE(common::cp1250ToUtf8(store.startReport()).find("Nie można zachować kopii pliku"),
            std::string::npos);
  store.data().AddReading(2, "02-02-2022", 1);
  store.markModified();
  EXPECT_THROW(store.SaveMeterRegister(), common::FileError);
  EXPECT_TRUE(fs::is_directory(dir.path() / "dane.edt"));
  EXPECT_FALSE(fs::exists(dir.path() / "rodzaje.edt"));
}

}  // namespace
}  // namespace verozize
