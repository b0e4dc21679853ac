#include "budget/addons/update_check.h"

#include <gtest/gtest.h>

#include "common/program_folders.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A configuration change from the network may write INI files inside the
// program's data folder and nothing else; the settings file is the one the
// program holds open.
TEST(ConfigChangeTarget, OnlyIniFilesInsideTheDataFolder) {
  testing_support::TempDir dir;
  const common::ProgramFolders folders{dir.path() / "inst", dir.path() / "conf",
                                       dir.path() / "dane", dir.path() / "inst"};
  fs::create_directories(folders.dataDir);
  fs::create_symlink(dir.path(), folders.dataDir / "lacze");
  const fs::path settingsFile = dir.path() / "otwarte.ini";
  struct Case {
    std::string line;
    std::optional<fs::path> target;
  };
  const Case cases[] = {
      {"\\dodatki\\kursy.ini", folders.dataDir / "dodatki/kursy.ini"},
      {"/Kursy.INI", folders.dataDir / "Kursy.INI"},
      {"\\grosiwo.ini", settingsFile},
      {"\\dane.edt", std::nullopt},
      // The system would end the name at the NUL and write "dane.edt".
      {"\\dane.edt\0.ini"s, std::nullopt},
      {"\\..\\poza.ini", std::nullopt},
      {"\\\\tmp\\poza.ini", std::nullopt},
      {"\\lacze\\poza.ini", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(budget::configChangeTarget(c.line, settingsFile, folders), c.target);
  }
}

}  // namespace
