#pragma once
// Where the program finds its installation files and keeps its own writable
// files. A copy whose executable folder is writable (a portable copy, or one
// run from the build tree) keeps everything there. An installed copy, whose
// folder is read-only, still reads its installation files there but keeps the
// settings file and everything it writes in the user's XDG folders.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace common {

inline constexpr const char* kSettingsFileName = "grosiwo.ini";

// What the decision depends on, injectable so tests need not touch the real
// home folder.
struct Environment {
  // The value of an environment variable, or nothing when unset.
  std::function<std::optional<std::string>(const std::string&)> variable;
  // Whether the program may create and replace files in the folder.
  std::function<bool(const std::filesystem::path&)> isWritable;
};

// The process environment and the file system's own access check.
Environment systemEnvironment();

struct ProgramFolders {
  std::filesystem::path installDir;  // the executable's folder: manual, tips, add-ons shipped
  std::filesystem::path configDir;   // the settings file
  std::filesystem::path dataDir;     // every other file the program writes

  // True when the three folders are the executable's folder.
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
// copy of the one the installation ships, if any. Folders that cannot be
// created are left for the first write to report.
ProgramFolders resolveProgramFolders(const std::filesystem::path& executableDir,
                                     const Environment& env);

}  // namespace common
