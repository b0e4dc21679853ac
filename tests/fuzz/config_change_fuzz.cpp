// The configuration-change file of the update check: whatever it holds, the
// check writes only INI files inside the program folder and never a tool's
// command of the settings file.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "budget/addons/update_check.h"
#include "common/atomic_file.h"
#include "common/ini_file.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kChangeFile = "zmiany.txt";

// The service: the update description names the change file, which holds the input.
class FuzzService : public budget::HttpTransport, public budget::ServiceWindow {
 public:
  explicit FuzzService(std::string_view change) : change_(change) {}
  std::optional<std::string> get(const std::string& url) override {
    if (url.ends_with(budget::kUpdateDescriptionFile))
      return std::string("[INI]\r\nfile=") + kChangeFile + "\r\n";
    if (url.ends_with(kChangeFile)) return change_;
    return std::nullopt;
  }
  void setStatus(std::string_view) override {}
  void clearMemo() override {}
  void addLine(std::string_view) override {}
  void setOkEnabled(bool) override {}

 private:
  std::string change_;
};

// This process's scratch folder, removed when it ends. The program folder
// lies two levels down, so a write that escapes it still lands in here.
struct ScratchFolder {
  fs::path path = fs::temp_directory_path() / ("grosiwo_fuzz_config_" + std::to_string(::getpid()));
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const fs::path& scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

std::vector<std::string> toolCommands(const fs::path& settingsFile) {
  const common::IniDocument ini = common::IniFile(settingsFile).load();
  std::vector<std::string> commands;
  for (int slot = 0; slot < 16; ++slot)
    commands.push_back(ini.readString("TOOLS", "dir" + std::to_string(slot), ""));
  return commands;
}

bool isIniFile(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".ini";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(scratch());
  const fs::path program = scratch() / "a" / "b" / "program";
  const common::ProgramFolders folders{program, program, program, program};
  fs::create_directories(program);
  common::writeFileAtomically(folders.settingsFile(),
                              "[OPTIONS]\r\nnewsURL=http://example.org/\r\n"
                              "[TOOLS]\r\ndir0=kalkulator\r\n");
  const std::vector<std::string> commands = toolCommands(folders.settingsFile());

  FuzzService service(fuzz::asText(data, size));
  budget::SettingsFile settings{budget::loadSettings(folders.settingsFile()), folders.settingsFile()};
  budget::ServiceFiles files(settings.values.config.newsURL, program / budget::kDownloadFolder,
                             service, service);
  budget::runUpdateCheck(service, files, settings, folders);

  fuzz::require(toolCommands(folders.settingsFile()) == commands, "tool commands unchanged");
  for (const auto& entry : fs::recursive_directory_iterator(scratch())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = entry.path().lexically_relative(program);
    fuzz::require(!relative.empty() && *relative.begin() != "..", "written inside the program folder");
    fuzz::require(*relative.begin() == budget::kDownloadFolder || isIniFile(relative),
                  "only INI files written");
  }
  return 0;
}
