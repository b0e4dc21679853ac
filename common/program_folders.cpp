#include "common/program_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace common {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUserSubfolder = "grosiwo";

// An XDG base folder: the variable when it holds an absolute path (relative
// values are invalid and ignored), else the fallback under the home folder.
fs::path xdgFolder(const Environment& env, const std::string& variable,
                   const fs::path& homeFallback) {
  if (const auto value = env.variable(variable); value && fs::path(*value).is_absolute()) {
    return fs::path(*value);
  }
  const std::string home = env.variable("HOME").value_or("");
  return fs::path(home) / homeFallback;
}

bool isPortable(const fs::path& executableDir) {
  std::error_code error;
  return fs::exists(executableDir / kPortableMarkerFileName, error);
}

}  // namespace

Environment systemEnvironment() {
  return Environment{
      [](const std::string& name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        // Without HOME the user's folder comes from the password database, so
        // the user folders are never made relative to the working folder.
        if (name == "HOME") {
          if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
            return std::string(user->pw_dir);
          }
        }
        return std::nullopt;
      },
  };
}

fs::path installedDataFromExecutable() { return GROSIWO_DATA_FROM_BINDIR; }

fs::path ProgramFolders::installedFile(const fs::path& relative) const {
  std::error_code error;
  const fs::path userCopy = dataDir / relative;
  if (dataDir != installDir && fs::exists(userCopy, error)) return userCopy;
  return installDir / relative;
}

ProgramFolders resolveProgramFolders(const fs::path& executableDir, const Environment& env) {
  std::error_code error;
  if (isPortable(executableDir))
    return ProgramFolders{executableDir, executableDir, executableDir, executableDir};
  const fs::path installDir = (executableDir / installedDataFromExecutable()).lexically_normal();
  ProgramFolders folders{
      installDir,
      xdgFolder(env, "XDG_CONFIG_HOME", ".config") / kUserSubfolder,
      xdgFolder(env, "XDG_DATA_HOME", fs::path(".local") / "share") / kUserSubfolder,
      (executableDir / GROSIWO_MODULES_FROM_BINDIR).lexically_normal(),
  };
  fs::create_directories(folders.configDir, error);
  fs::create_directories(folders.dataDir, error);
  const fs::path shipped = installDir / kSettingsFileName;
  if (!fs::exists(folders.settingsFile(), error) && fs::exists(shipped, error)) {
    fs::copy_file(shipped, folders.settingsFile(), error);
  }
  return folders;
}

}  // namespace common
