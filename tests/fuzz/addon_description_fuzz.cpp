// The add-on description file (".gwi"): whatever it holds, an installation
// makes folders and files only inside the program folder, reads only from the
// description's own folder and leaves it as it was, starts only a program of
// that folder, and records a tool command inside the program folder.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "budget/addons/addon_installer.h"
#include "common/atomic_file.h"
#include "common/ini_file.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

// Answers "yes", and keeps the programs it was asked to start.
class FuzzInteraction : public budget::AddonInteraction {
 public:
  void showInfo(std::string_view, std::string_view) override {}
  bool askYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<fs::path> chooseInstallerFile() override { return std::nullopt; }
  void showCopyProgress(int, int) override {}
  void startProgram(const budget::ProgramLaunch& launch) override { started.push_back(launch); }
  void toolsChanged() override {}

  std::vector<budget::ProgramLaunch> started;
};

// This process's scratch folder, removed when it ends. The program and the
// add-on's folder lie two levels down, so anything that escapes lands in here.
struct ScratchFolder {
  fs::path path = fs::temp_directory_path() / ("grosiwo_fuzz_addon_" + std::to_string(::getpid()));
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const fs::path& scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

bool isInside(const fs::path& base, const fs::path& path) {
  const fs::path relative = path.lexically_normal().lexically_relative(base);
  return !relative.empty() && *relative.begin() != "..";
}

std::map<fs::path, std::string> filesOf(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path()] = common::readWholeFile(entry.path());
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(scratch());
  const fs::path program = scratch() / "a" / "b" / "program";
  const fs::path source = scratch() / "a" / "b" / "cd";
  const common::ProgramFolders folders{program, program, program, program};
  fs::create_directories(program);
  fs::create_directories(source / "dane");
  common::writeFileAtomically(source / "kursy", "program");
  common::writeFileAtomically(source / "dane" / "kursy.dat", "kursy");
  common::writeFileAtomically(source / "instaluj.gwi", std::string(fuzz::asText(data, size)));
  const auto sourceFiles = filesOf(source);

  FuzzInteraction ui;
  budget::SettingsFile settings{budget::loadSettings(folders.settingsFile()), folders.settingsFile()};
  budget::installAddonFrom(source / "instaluj.gwi", settings, folders, ui);

  fuzz::require(filesOf(source) == sourceFiles, "the add-on's folder left as it was");
  for (const auto& entry : fs::recursive_directory_iterator(scratch())) {
    fuzz::require(isInside(program, entry.path()) || isInside(source, entry.path()) ||
                      isInside(entry.path(), program),
                  "made only inside the program folder");
  }
  for (const auto& launch : ui.started)
    fuzz::require(isInside(source, launch.program), "starts only a program of the add-on's folder");
  const common::IniDocument ini = common::IniFile(folders.settingsFile()).load();
  for (int slot = 0; slot < 16; ++slot) {
    const std::string command = ini.readString("TOOLS", "dir" + std::to_string(slot), "");
    fuzz::require(command.empty() || isInside(program, command), "tool command inside the program folder");
  }
  return 0;
}
