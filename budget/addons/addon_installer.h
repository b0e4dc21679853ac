#pragma once
// "Zainstaluj dodatek": installs an add-on from its description file (".gwi")
// into a folder of the writable program folder and records it as a tool
// entry of the "&Dodatki" menu.
//
// Everything the description names stays in its place: the add-on's folder
// is a plain relative path inside the program folder, its subfolders and
// copied files stay inside that folder, and files are copied only from
// inside the description file's own folder. A description that names
// anything else ends with the installation failure message and changes
// nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "budget/addons/tool_commands.h"
#include "budget/data/settings_file.h"
#include "common/messages.h"
#include "common/program_folders.h"

namespace budget {

struct CopyPair {
  std::filesystem::path source;
  std::filesystem::path destination;
};

// What the installer asks of the user and the desktop.
class AddonInteraction : public common::MessageDialogs {
 public:
  // "Wskaż plik instalacyjny"; nothing on cancel.
  virtual std::optional<std::filesystem::path> chooseInstallerFile() = 0;
  // The copy queue's progress window ("Kopiowanie plików"): called before
  // file `done` + 1 of `total` and once with done == total at the end.
  virtual void showCopyProgress(int done, int total) = 0;
  // Starts a program; its outcome is ignored.
  virtual void startProgram(const ProgramLaunch& launch) = 0;
  // The tool table changed: the menu entries are refreshed.
  virtual void toolsChanged() = 0;
};

// The copy queue: copies the pairs in order, creating missing folders and
// replacing existing files crash-safely, each copy keeping its source's
// permissions. Stops at the first pair that fails; false then.
bool runCopyQueue(const std::vector<CopyPair>& pairs, AddonInteraction& ui);

// The whole command. Settings-file errors propagate as common::FileError.
void InstallAddon(SettingsFile& settings, const common::ProgramFolders& folders,
                  AddonInteraction& ui);

// Installs from the given description file (the steps after the file
// dialog).
void installAddonFrom(const std::filesystem::path& installerFile, SettingsFile& settings,
                      const common::ProgramFolders& folders, AddonInteraction& ui);

// A path from outside, relative to `base`, that stays inside it: no empty
// path, no absolute path, no "..", no NUL byte, and no symbolic link leading out.
// Backslashes are taken as folder separators. The full path, or nothing.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& base,
                                                std::string_view relative);

}  // namespace budget
