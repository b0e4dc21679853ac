#include "common/program_folders.h"

#include <gtest/gtest.h>

#include <map>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::Environment;

// An environment with the given variables whose only read-only folder is the
// installation folder, so the real home folder is never touched.
Environment fakeEnvironment(std::map<std::string, std::string> variables, bool installWritable) {
  return Environment{
      [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
      },
      [installWritable](const fs::path& folder) {
        return installWritable || folder.filename() != "install";
      },
  };
}

TEST(ProgramFolders, WritableExecutableFolderHoldsEverything) {
  testing_support::TempDir dir;
  const fs::path exe = dir.path() / "install";
  const auto folders = common::resolveProgramFolders(
      exe, fakeEnvironment({{"HOME", (dir.path() / "home").string()}}, true));
  EXPECT_TRUE(folders.portable());
  EXPECT_EQ(folders.settingsFile(), exe / "grosiwo.ini");
  EXPECT_EQ(folders.writableFile("download"), exe / "download");
  EXPECT_EQ(folders.installedFile("porady.dat"), exe / "porady.dat");
  EXPECT_FALSE(fs::exists(dir.path() / "home"));
}

TEST(ProgramFolders, InstalledCopyWritesUnderTheXdgFolders) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;  // values relative to the temp folder
    const char* config;
    const char* data;
  };
  const std::vector<Case> cases = {
      {"home fallbacks", {{"HOME", "home"}}, "home/.config/grosiwo", "home/.local/share/grosiwo"},
      {"XDG variables",
       {{"HOME", "home"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "data"}},
       "cfg/grosiwo",
       "data/grosiwo"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : c.variables) variables[name] = (dir.path() / value).string();
    const fs::path exe = dir.path() / "install";
    const auto folders = common::resolveProgramFolders(exe, fakeEnvironment(variables, false));
    EXPECT_FALSE(folders.portable()) << c.name;
    EXPECT_EQ(folders.installDir, exe) << c.name;
    EXPECT_EQ(folders.settingsFile(), dir.path() / c.config / "grosiwo.ini") << c.name;
    EXPECT_EQ(folders.dataDir, dir.path() / c.data) << c.name;
    EXPECT_TRUE(fs::is_directory(folders.configDir)) << c.name;
    EXPECT_TRUE(fs::is_directory(folders.dataDir)) << c.name;
  }
}

TEST(ProgramFolders, RelativeXdgVariableIsIgnored) {
  testing_support::TempDir dir;
  const auto folders = common::resolveProgramFolders(
      dir.path() / "install",
      fakeEnvironment(
          {{"HOME", (dir.path() / "home").string()}, {"XDG_CONFIG_HOME", "relative/cfg"}}, false));
  EXPECT_EQ(folders.configDir, dir.path() / "home" / ".config" / "grosiwo");
}

TEST(ProgramFolders, InstalledCopyStartsFromTheShippedSettingsAndPrefersUserFiles) {
  testing_support::TempDir dir;
  const fs::path exe = dir.path() / "install";
  fs::create_directories(exe);
  common::writeFileAtomically(exe / "grosiwo.ini", "[TOOLS]\r\ndir0=#\r\n");
  common::writeFileAtomically(exe / "porady.dat", "shipped");
  const auto env = fakeEnvironment({{"HOME", (dir.path() / "home").string()}}, false);

  auto folders = common::resolveProgramFolders(exe, env);
  EXPECT_EQ(common::readWholeFile(folders.settingsFile()), "[TOOLS]\r\ndir0=#\r\n");
  EXPECT_EQ(folders.installedFile("porady.dat"), exe / "porady.dat");

  // The user's own settings are never overwritten by the shipped ones, and a
  // tips file the program fetched replaces the shipped one.
  common::writeFileAtomically(folders.settingsFile(), "[OPTIONS]\r\nnewsURL=x\r\n");
  common::writeFileAtomically(folders.writableFile("porady.dat"), "fetched");
  folders = common::resolveProgramFolders(exe, env);
  EXPECT_EQ(common::readWholeFile(folders.settingsFile()), "[OPTIONS]\r\nnewsURL=x\r\n");
  EXPECT_EQ(common::readWholeFile(folders.installedFile("porady.dat")), "fetched");
}

}  // namespace
