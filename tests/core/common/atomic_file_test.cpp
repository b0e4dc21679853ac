/*
 * Checks writeFileAtomically and readWholeFile inside a temporary folder. A write replaces the
 * whole file and leaves only that file in the folder. Reading works at sizes around 64 KiB and
 * reports failure through the optional ok flag. A failed write or rename throws FileError and
 * leaves the old file, or the folder in the way, as it was. Error texts carry the path in
 * Windows-1250, a replaced file keeps its mode, and a new file's mode follows the umask.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporaryFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "dom.0";
  common::writeFileAtomically(file, "first");
  common::writeFileAtomically(file, "second");
  EXPECT_EQ(common::readWholeFile(file), "second");
  // Exactly one entry means no temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST(AtomicFile, ReadsWholeFilesOfAnySizeAndReportsWhatCannotBeRead) {
  testing_support::TempDir dir;
  // Sizes around the reader's 64 KiB chunks.
  for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200000u}) {
    std::string bytes(size, '\0');
    // A varying pattern that has a zero byte whenever i is a multiple of 251, so a reader that
    // stopped at a zero byte would fail.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const fs::path file = dir.path() / "plik.dat";
    common::writeFileAtomically(file, bytes);
    bool ok = false;
    EXPECT_EQ(common::readWholeFile(file, &ok), bytes) << size;
    EXPECT_TRUE(ok) << size;
  }
  // A missing file and a folder both fail: the result is empty and ok is turned from true to
  // false.
  for (const fs::path& unreadable : {dir.path() / "brak.dat", dir.path()}) {
    bool ok = true;
    EXPECT_EQ(common::readWholeFile(unreadable, &ok), "") << unreadable;
    EXPECT_FALSE(ok) << unreadable;
  }
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndThrows) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "dom.gwb";
  common::writeFileAtomically(file, "old");
  // Without write permission on the folder no new file can be made in it, so the write must fail
  // and leave the old file in place.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(common::writeFileAtomically(file, "new"), common::FileError);
  // Write permission is restored so the old file can be read back and TempDir can remove the
  // folder.
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(common::readWholeFile(file), "old");
}

TEST(AtomicFile, FailedRenameRemovesTheTemporaryFile) {
  testing_support::TempDir dir;
  const fs::path target = dir.path() / "zajete";
  fs::create_directories(target / "w_srodku");  // a rename over it must fail
  EXPECT_THROW(common::writeFileAtomically(target, "x"), common::FileError);
  EXPECT_TRUE(fs::is_directory(target / "w_srodku"));
  // The one remaining entry is the folder in the way, so the temporary file was removed after the
  // failed rename.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

TEST(AtomicFile, MissingFolderIsAnError) {
  testing_support::TempDir dir;
  EXPECT_THROW(common::writeFileAtomically(dir.path() / "nie" / "ma", "x"), common::FileError);
  bool ok = true;
  EXPECT_EQ(common::readWholeFile(dir.path() / "brak", &ok), "");
  EXPECT_FALSE(ok);
}

TEST(AtomicFile, ErrorNamesThePathInWindows1250) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "Budżet" / "dom.gwb";  // the folder is missing
  try {
    common::writeFileAtomically(file, "x");
    FAIL() << "no error";
  } catch (const common::FileError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(common::cp(file.string())), std::string::npos) << message;
    EXPECT_EQ(message.find("Budżet"), std::string::npos) << "UTF-8 bytes in a Windows-1250 text";
  }
}

fs::perms modeOf(const fs::path& file) { return fs::status(file).permissions(); }

TEST(AtomicFile, ReplacingKeepsTheFileModeAndNewFilesFollowTheUmask) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "dom.gwb";
  common::writeFileAtomically(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  common::writeFileAtomically(file, "new");
  // The new contents keep the mode set on the old file, owner read and write only.
  EXPECT_EQ(modeOf(file), fs::perms::owner_read | fs::perms::owner_write);

  // Umask 077 strips the group and other bits, so the new file ends up as owner read and write;
  // the old umask is restored right after the write.
  const mode_t previous = ::umask(077);
  common::writeFileAtomically(dir.path() / "nowy.0", "x");
  ::umask(previous);
  EXPECT_EQ(modeOf(dir.path() / "nowy.0"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
