// The configuration-change file of the update check: whatever it holds, only
// INI files inside the program's data folder are written, the settings file
// only in the options the service may set (never a tool's command, a recent
// database or the service's address), and every group is either written or
// named to the user.
//
// The groups are applied to documents in memory with the same INI writer the
// program uses, so a run takes microseconds and a fault that hangs on one
// added byte is found within a minute.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "budget/addons/config_change.h"
#include "budget/addons/service_files.h"
#include "common/ini_file.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettings =
    "[REOPEN]\r\nF1=/home/ala/budzet.gwb\r\n"
    "[OPTIONS]\r\nnewsURL=http://example.org/\r\nnewsFileName=news.txt\r\n"
    "[VERSION]\r\nmain=6.0.6\r\ntips=3\r\n[INI]\r\nfile=zmiany1.txt\r\n"
    "[TOOLS]\r\ndir0=#\r\nname0=Rejestr\r\ndir5=kalkulator\r\n";

// This process's program folder, made once and removed when it ends: a
// portable copy, whose settings file lies in the data folder among the files
// the service may write.
struct Fixture {
  fs::path root = fs::weakly_canonical(fs::temp_directory_path()) /
                  ("grosiwo_fuzz_config_" + std::to_string(::getpid()));
  fs::path program = root / "program";
  common::ProgramFolders folders{program, program, program, program};
  Fixture() { fs::create_directories(program / "dodatki"); }
  ~Fixture() {
    std::error_code error;
    fs::remove_all(root, error);
  }
};

bool isIniFile(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".ini";
}

bool isInside(const fs::path& folder, const fs::path& file) {
  const fs::path relative = file.lexically_normal().lexically_relative(folder);
  return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

// What the service must never change in the settings file.
bool sameProtectedSettings(const common::IniDocument& before, const common::IniDocument& after) {
  for (const char* section : {"TOOLS", "REOPEN", "VERSION", "INI"}) {
    if (before.readSection(section) != after.readSection(section)) return false;
  }
  return before.find("OPTIONS", "newsURL") == after.find("OPTIONS", "newsURL") &&
         before.sectionNames() == after.sectionNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  const fs::path settingsFile = fixture.folders.settingsFile();
  const auto lines = budget::splitServiceLines(fuzz::asText(data, size));
  const budget::ConfigChangePlan plan = budget::planConfigChange(lines, settingsFile, fixture.folders);

  const common::IniDocument before = common::IniDocument::parse(kSettings);
  common::IniDocument settings = before;
  std::map<fs::path, common::IniDocument> others;
  std::size_t written = 0;
  for (const budget::ConfigChangeWrite& write : plan.writes) {
    const fs::path target = write.target.lexically_normal();
    const bool isSettings = target == settingsFile;
    fuzz::require(isSettings || isInside(fixture.folders.dataDir, target),
                  "written inside the data folder");
    fuzz::require(isIniFile(target), "only INI files written");
    budget::applyConfigChangeGroups(isSettings ? settings : others[target], write.groups);
    written += write.groups.size();
  }
  fuzz::require(sameProtectedSettings(before, settings), "protected settings unchanged");
  fuzz::require(written + plan.refused.size() == lines.size() / 4,
                "every group written or refused");
  fuzz::require(plan.refused.empty() == budget::refusedChangeLines(plan).empty(),
                "refused groups named");
  return 0;
}
