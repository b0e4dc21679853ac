#include "common/lock_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(LockFile, SecondHolderIsRefusedUntilTheFirstReleases) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "dom.gwb.lock";
  {
    auto first = common::LockFile::acquire(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->held());
    EXPECT_EQ(common::readWholeFile(path), common::lockOwnerText());
    EXPECT_FALSE(common::LockFile::acquire(path));
    EXPECT_TRUE(common::LockFile::acquire(dir.path() / "inna.gwb.lock"));
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(common::LockFile::acquire(path));
}

// A copy that was killed leaves its lock file behind; the next copy takes
// it over without asking.
TEST(LockFile, LockOfAKilledRunIsTakenOver) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "dom.gwb.lock";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = common::LockFile::acquire(path);
    ::_exit(lock && lock->held() ? 0 : 1);  // ends without releasing
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_NE(common::readWholeFile(path), common::lockOwnerText());

  auto taken = common::LockFile::acquire(path);
  ASSERT_TRUE(taken);
  EXPECT_EQ(common::readWholeFile(path), common::lockOwnerText());
}

TEST(LockFile, FolderWithoutRoomForALockHoldsNothing) {
  testing_support::TempDir dir;
  auto lock = common::LockFile::acquire(dir.path() / "brak" / "dom.gwb.lock");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->held());
}

// Whatever stands in the lock's place and is not a lock file this user can
// take keeps every copy out, so that two can never share the database.
TEST(LockFile, AnythingElseAtTheLockPathRefuses) {
  testing_support::TempDir dir;
  const fs::path path = dir.path() / "dom.gwb.lock";
  const std::vector<std::pair<const char*, std::function<void()>>> occupants{
      {"folder", [&] { fs::create_directory(path); }},
      {"link to a file", [&] {
         common::writeFileAtomically(dir.path() / "inny", "x");
         fs::create_symlink(dir.path() / "inny", path);
       }},
      {"dangling link", [&] { fs::create_symlink(dir.path() / "brak", path); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
  };
  for (const auto& [name, place] : occupants) {
    place();
    EXPECT_FALSE(common::LockFile::acquire(path)) << name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << name;  // left as it was
    fs::remove(path);
  }
}

}  // namespace
