/*
 * Checks how resolveProgramFolders places the settings file, writable files, shipped files and
 * modules, given the executable's folder and a fake environment. A marker file beside the
 * executable keeps everything in that folder. Without the marker the copy counts as installed: it
 * reads shipped files from the share tree and puts settings and data under the XDG folders or
 * their fallbacks under HOME. Each test builds its own installation tree in a temporary folder.
 */
#include "common/program_folders.h"

#include <gtest/gtest.h>

#include <map>

#include "common/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::Environment;

// An environment with only the given variables, so the real home folder is
// never touched.
Environment fakeEnvironment(std::map<std::string, std::string> variables) {
  // The map is captured by value so the lookup outlives this call; a name not in the map reads as
  // an unset variable.
  return Environment{
      [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
      },
  };
}

// An installation tree under root: <root>/bin and <root>/share/grosiwo.
struct Installation {
  fs::path bin;
  fs::path share;
  // share comes from the library's own relative path from bin, normalised, not spelled out here.
  // Both folders are created so the resolver finds an installed tree.
  explicit Installation(const fs::path& root)
      : bin(root / "bin"), share((bin / common::installedDataFromExecutable()).lexically_normal()) {
    fs::create_directories(bin);
    fs::create_directories(share);
  }
};

TEST(ProgramFolders, MarkerBesideTheExecutableKeepsEverythingThere) {
  testing_support::TempDir dir;
  const Installation install(dir.path());
  // An empty marker file is enough to make the copy portable, and then no home folder is created.
  common::writeFileAtomically(install.bin / "grosiwo.portable", "");
  const auto folders = common::resolveProgramFolders(
      install.bin, fakeEnvironment({{"HOME", (dir.path() / "home").string()}}));
  EXPECT_TRUE(folders.portable());
  EXPECT_EQ(folders.settingsFile(), install.bin / "grosiwo.ini");
  EXPECT_EQ(folders.writableFile("download"), install.bin / "download");
  EXPECT_EQ(folders.installedFile("porady.dat"), install.bin / "porady.dat");
  EXPECT_EQ(folders.modulesDir, install.bin);
  EXPECT_FALSE(fs::exists(dir.path() / "home"));
}

// Without the marker a copy is installed even where it could write beside
// itself (as root can everywhere).
TEST(ProgramFolders, WritableFolderWithoutMarkerIsAnInstalledCopy) {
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
    const Installation install(dir.path() / "usr");
    std::map<std::string, std::string> variables;
    // Relative values in the table become absolute paths under this case's temporary folder.
    for (const auto& [name, value] : c.variables) variables[name] = (dir.path() / value).string();
    const auto folders = common::resolveProgramFolders(install.bin, fakeEnvironment(variables));
    EXPECT_FALSE(folders.portable()) << c.name;
    EXPECT_EQ(folders.installDir, dir.path() / "usr" / "share" / "grosiwo") << c.name;
    // Only the prefix is checked, leaving the rest of the modules path to the library.
    EXPECT_TRUE(folders.modulesDir.string().starts_with((dir.path() / "usr" / "lib").string()))
        << c.name;
    EXPECT_EQ(folders.settingsFile(), dir.path() / c.config / "grosiwo.ini") << c.name;
    EXPECT_EQ(folders.dataDir, dir.path() / c.data) << c.name;
    // The resolver is expected to create the config and data folders and to write nothing beside
    // the executable.
    EXPECT_TRUE(fs::is_directory(folders.configDir)) << c.name;
    EXPECT_TRUE(fs::is_directory(folders.dataDir)) << c.name;
    EXPECT_TRUE(fs::is_empty(install.bin)) << c.name;
  }
}

// An XDG_CONFIG_HOME holding a relative path is treated as unset, so the HOME fallback applies.
TEST(ProgramFolders, RelativeXdgVariableIsIgnored) {
  testing_support::TempDir dir;
  const Installation install(dir.path() / "usr");
  const auto folders = common::resolveProgramFolders(
      install.bin,
      fakeEnvironment(
          {{"HOME", (dir.path() / "home").string()}, {"XDG_CONFIG_HOME", "relative/cfg"}}));
  EXPECT_EQ(folders.configDir, dir.path() / "home" / ".config" / "grosiwo");
}

TEST(ProgramFolders, InstalledCopyStartsFromTheShippedSettingsAndPrefersUserFiles) {
  testing_support::TempDir dir;
  const Installation install(dir.path() / "usr");
  common::writeFileAtomically(install.share / "grosiwo.ini", "[TOOLS]\r\ndir0=#\r\n");
  common::writeFileAtomically(install.share / "porady.dat", "shipped");
  const auto env = fakeEnvironment({{"HOME", (dir.path() / "home").string()}});

  // The first resolution copies the shipped settings into the user's settings file, while
  // installedFile still points at the share tree.
  auto folders = common::resolveProgramFolders(install.bin, env);
  EXPECT_EQ(common::readWholeFile(folders.settingsFile()), "[TOOLS]\r\ndir0=#\r\n");
  EXPECT_EQ(folders.installedFile("porady.dat"), install.share / "porady.dat");

  // The user's own settings are never overwritten by the shipped ones, and a
  // tips file the program fetched replaces the shipped one.
  common::writeFileAtomically(folders.settingsFile(), "[OPTIONS]\r\nnewsURL=x\r\n");
  common::writeFileAtomically(folders.writableFile("porady.dat"), "fetched");
  // Resolving again must keep the user's own settings, and installedFile now prefers the fetched
  // copy in the writable folder.
  folders = common::resolveProgramFolders(install.bin, env);
  EXPECT_EQ(common::readWholeFile(folders.settingsFile()), "[OPTIONS]\r\nnewsURL=x\r\n");
  EXPECT_EQ(common::readWholeFile(folders.installedFile("porady.dat")), "fetched");
}

}  // namespace
