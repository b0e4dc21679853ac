/*
 * Runs the update check in a fixed order against two INI documents: the local settings file and
 * the downloaded upgradeinfo.ini. Each step compares VERSION, TOOLS or INI values of the two.
 * Where they differ, it reports in the memo, downloads and stores a file, or applies a
 * configuration change. CheckContext carries the documents, the memo and whether an update was
 * found, and the memo's line count and that flag choose the closing text.
 */
#include "budget/addons/update_check.h"

#include "budget/addons/addon_installer.h"
#include "budget/addons/config_change.h"
#include "budget/assistants/tip_table.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"

namespace budget {
namespace {

using common::cp;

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
  // A missing local entry reads as kProgramVersion, the running program's version, so an older
  // settings file without it is compared as this build.
  if (c.local.readString("VERSION", "main", kProgramVersion) == remote) return;
  c.memo.add(cp("Jest już nowsza wersja programu o numerze ") + remote);
  c.memo.add("");
  c.updateFound = true;
}

void refreshTips(CheckContext& c) {
  const std::string remote = c.remote.readString("VERSION", "tips", "");
  if (c.local.readString("VERSION", "tips", "") == remote) return;
  // A failed download leaves the recorded tips version unchanged, so the tips are tried again at
  // the next check.
  if (!c.files.DownloadServiceFile(kTipsFileName)) return;
  std::string tips;
  // The downloaded lines are joined again with CRLF after each one.
  for (const std::string& line : readServiceLines(c.files.downloaded(kTipsFileName)))
    tips += line + "\r\n";
  try {
    common::writeFileAtomically(c.folders.writableFile(kTipsFileName), tips);
    // The version is recorded only after the tips file is written; an error in either write skips
    // updating the in-memory version and the memo.
    common::IniFile(c.settings.path).writeString("VERSION", "tips", remote);
  } catch (const common::FileError&) {
    return;  // tried again at the next check
  }
  c.settings.values.tipsVersion = remote;
  c.memo.add(cp("Pobrano nowy komplet porad dnia"));
  c.memo.add("");
}

void listAddons(CheckContext& c) {
  // Each slot compares its verN entries. A slot with no local version is announced as a new
  // add-on, any other difference as a newer version. For example, an empty local ver3 and a remote
  // ver3 of 2 give the new-add-on line with name3 and number 2.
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
  // An empty remote name means no change is offered; a name equal to the recorded one means it was
  // already applied.
  if (remote.empty() || remote == c.local.readString("INI", "file", "")) return;
  // The name is converted from Windows-1250 to UTF-8 for the download and for values.iniFile,
  // while the settings file keeps the remote text as read.
  const std::string name = common::cp1250ToUtf8(remote);
  if (!c.files.DownloadServiceFile(name)) return;
  const ConfigChangePlan plan =
      planConfigChange(readServiceLines(c.files.downloaded(name)), c.settings.path, c.folders);
  try {
    applyConfigChangePlan(plan);
    common::IniFile(c.settings.path).writeString("INI", "file", remote);
  } catch (const common::FileError&) {
    return;  // the files written stay; the file is applied again next time
  }
  c.settings.values.iniFile = name;
  // Refused changes are listed even when nothing is written; the success line appears only when
  // the plan has writes.
  for (const std::string& line : refusedChangeLines(plan)) c.memo.add(line);
  if (plan.writes.empty()) return;
  c.memo.add(cp("Zaktualizowano pliki konfiguracyjne"));
  c.memo.add("");
}

}  // namespace

void runUpdateCheck(ServiceWindow& window, ServiceFiles& files, SettingsFile& settings,
                    const common::ProgramFolders& folders) {
  window.setOkEnabled(false);
  window.setStatus(cp("proszę czekać..."));
  // If the description file cannot be fetched, this function leaves the memo and the "proszę
  // czekać..." status as they are, and only OK is enabled again.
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
  // The service's comment closes the memo only when an update was flagged. Tips or configuration
  // lines alone leave updateFound false, so they are followed by the no-update line.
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
