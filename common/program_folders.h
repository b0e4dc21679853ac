#pragma once
// Where the program finds its installation files and keeps its own writable
// files, decided by one explicit rule. A copy with the marker file beside its
// executable is portable (the build tree, an unpacked portable folder): it
// keeps everything in the executable's folder. Any other copy is installed: it
// reads its installation files from <prefix>/share/grosiwo and writes the
// settings under $XDG_CONFIG_HOME/grosiwo and everything else under
// $XDG_DATA_HOME/grosiwo, so even root never writes into the installation.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace common {

inline constexpr const char* kSettingsFileName = "grosiwo.ini";
// Beside the executable, this file makes the copy portable.
inline constexpr const char* kPortableMarkerFileName = "grosiwo.portable";

// The environment variables the decision reads, injectable so tests need not
// touch the real home folder.
struct Environment {
  // The value of an environment variable, or nothing when unset.
  std::function<std::optional<std::string>(const std::string&)> variable;
};

// The process environment.
Environment systemEnvironment();

// The installation-files folder of an installed copy, relative to the folder
// of its executable ("../share/grosiwo" for the usual layout).
std::filesystem::path installedDataFromExecutable();

struct ProgramFolders {
  std::filesystem::path installDir;  // installation files: manual, tips, default settings
  std::filesystem::path configDir;   // the settings file
  std::filesystem::path dataDir;     // every other file the program writes
  // The parts loaded at their first use (the HTTP client, the printing): the
  // executable's folder for a portable copy, else <prefix>/lib/.../grosiwo.
  std::filesystem::path modulesDir;

  // True when the three folders are one (a portable copy).
  bool portable() const { return configDir == installDir && dataDir == installDir; }
  // The settings file.
  std::filesystem::path settingsFile() const { return configDir / kSettingsFileName; }
  // A file the program writes, under the data folder.
  std::filesystem::path writableFile(const std::filesystem::path& relative) const {
    return dataDir / relative;
  }
  // A file the installation ships and the program may replace (the tips file):
  // the user's copy in the data folder when there is one, else the installed one.
  std::filesystem::path installedFile(const std::filesystem::path& relative) const;
};

// Decides the folders for the executable's folder. For an installed copy it
// creates the user folders "grosiwo" under $XDG_CONFIG_HOME (~/.config) and
// $XDG_DATA_HOME (~/.local/share), and starts the user's settings file as a
// copy of the default one the installation ships, if any. Folders that cannot
// be created are left for the first write to report.
ProgramFolders resolveProgramFolders(const std::filesystem::path& executableDir,
                                     const Environment& env);

}  // namespace common
