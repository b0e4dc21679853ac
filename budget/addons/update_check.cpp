#include "budget/addons/update_check.h"

#include <algorithm>
#include <cctype>

#include "budget/addons/addon_installer.h"
#include "budget/assistants/tip_table.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"

namespace budget {
namespace {

namespace fs = std::filesystem;
using common::cp;

bool equalNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool isToolCommandKey(std::string_view section, std::string_view key) {
  if (!equalNoCase(section, "TOOLS") || key.size() < 4 || !equalNoCase(key.substr(0, 3), "dir"))
    return false;
  return std::all_of(key.begin() + 3, key.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// The memo as the check fills it: the closing step needs its line count.
class Memo {
 public:
  explicit Memo(ServiceWindow& window) : window_(window) {}
  void add(std::string_view line) {
    window_.addLine(line);
    ++lines_;
  }
  int lines() const { return lines_; }

 private:
  ServiceWindow& window_;
  int lines_ = 0;
};

struct CheckContext {
  ServiceFiles& files;
  SettingsFile& settings;
  const common::ProgramFolders& folders;
  const common::IniDocument local;
  const common::IniDocument remote;
  Memo memo;
  bool updateFound = false;
};

void checkProgramVersion(CheckContext& c) {
  const std::string remote = c.remote.readString("VERSION", "main", "");
  if (c.local.readString("VERSION", "main", kProgramVersion) == remote) return;
  c.memo.add(cp("Jest już nowsza wersja programu o numerze ") + remote);
  c.memo.add("");
  c.updateFound = true;
}

void refreshTips(CheckContext& c) {
  const std::string remote = c.remote.readString("VERSION", "tips", "");
  if (c.local.readString("VERSION", "tips", "") == remote) return;
  if (!c.files.DownloadServiceFile(kTipsFileName)) return;
  std::string tips;
  for (const std::string& line : readServiceLines(c.files.downloaded(kTipsFileName)))
    tips += line + "\r\n";
  try {
    common::writeFileAtomically(c.folders.writableFile(kTipsFileName), tips);
    common::IniFile(c.settings.path).writeString("VERSION", "tips", remote);
  } catch (const common::FileError&) {
    return;  // tried again at the next check
  }
  c.settings.values.tipsVersion = remote;
  c.memo.add(cp("Pobrano nowy komplet porad dnia"));
  c.memo.add("");
}

void listAddons(CheckContext& c) {
  for (int slot = 0; slot < kToolCount; ++slot) {
    const std::string n = std::to_string(slot);
    const std::string local = c.local.readString("TOOLS", "ver" + n, "");
    const std::string remote = c.remote.readString("TOOLS", "ver" + n, "");
    if (local == remote) continue;
    const char* lead = local.empty() ? "Ukazał się nowy dodatek " : "Jest już nowsza wersja dodatku ";
    c.memo.add(cp(lead) + c.remote.readString("TOOLS", "name" + n, "") + cp(" o numerze ") +
               remote);
    const std::string comment = c.remote.readString("TOOLS", "comment" + n, "");
    if (!comment.empty()) c.memo.add(comment);
    c.memo.add("");
    c.updateFound = true;
  }
}

void applyConfigChange(CheckContext& c) {
  const std::string remote = c.remote.readString("INI", "file", "");
  if (remote.empty() || remote == c.local.readString("INI", "file", "")) return;
  const std::string name = common::cp1250ToUtf8(remote);
  if (!c.files.DownloadServiceFile(name)) return;
  const std::vector<std::string> lines = readServiceLines(c.files.downloaded(name));
  try {
    // A last group of fewer than four lines is incomplete and ignored.
    for (std::size_t i = 0; i + 4 <= lines.size(); i += 4) {
      const auto target = configChangeTarget(lines[i], c.settings.path, c.folders);
      if (!target) continue;
      if (sameFile(*target, c.settings.path) && isToolCommandKey(lines[i + 1], lines[i + 2]))
        continue;
      std::error_code error;
      fs::create_directories(target->parent_path(), error);
      common::IniFile(*target).writeString(lines[i + 1], lines[i + 2], lines[i + 3]);
    }
    common::IniFile(c.settings.path).writeString("INI", "file", remote);
  } catch (const common::FileError&) {
    return;  // the groups written stay; the file is applied again next time
  }
  c.settings.values.iniFile = name;
  c.memo.add(cp("Zaktualizowano pliki konfiguracyjne"));
  c.memo.add("");
}

}  // namespace

std::optional<fs::path> configChangeTarget(const std::string& line, const fs::path& settingsFile,
                                           const common::ProgramFolders& folders) {
  std::string relative = common::cp1250ToUtf8(line);
  // The path begins with one separator, as appended to the program folder.
  if (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
    relative.erase(0, 1);
  const auto target = pathInside(folders.dataDir, relative);
  if (!target || !equalNoCase(target->extension().string(), ".ini")) return std::nullopt;
  if (target->lexically_relative(folders.dataDir) == common::kSettingsFileName) return settingsFile;
  return target;
}

void runUpdateCheck(ServiceWindow& window, ServiceFiles& files, SettingsFile& settings,
                    const common::ProgramFolders& folders) {
  window.setOkEnabled(false);
  window.setStatus(cp("proszę czekać..."));
  if (!files.DownloadServiceFile(kUpdateDescriptionFile)) {
    window.setOkEnabled(true);
    return;
  }
  window.clearMemo();
  CheckContext c{files,
                 settings,
                 folders,
                 common::IniFile(settings.path).load(),
                 common::IniFile(files.downloaded(kUpdateDescriptionFile)).load(),
                 Memo(window)};
  const std::string comment = c.remote.readString("INFORMATION", "comment", "");
  checkProgramVersion(c);
  refreshTips(c);
  listAddons(c);
  applyConfigChange(c);
  if (c.memo.lines() > 0 && c.updateFound) {
    c.memo.add("");
    c.memo.add(comment);
  } else {
    c.memo.add(cp("Brak aktualizacji. Posiadasz najnowszą wersję programu"));
  }
  window.setStatus("");
  window.setOkEnabled(true);
}

}  // namespace budget
