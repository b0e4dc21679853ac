#include "budget/addons/addon_installer.h"

#include <algorithm>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"

namespace budget {
namespace {

namespace fs = std::filesystem;
using common::cp;

// A description file is a few hundred bytes; add-on files may be programs.
constexpr std::uintmax_t kMaxDescriptionSize = 1 << 20;
constexpr std::uintmax_t kMaxCopiedFileSize = std::uintmax_t{512} << 20;

struct AddonDescription {
  int slot = -1;
  std::string ver, name, dir, rez, run, mainfile, comment;  // Windows-1250
  std::vector<std::string> makeDirs, files, specFiles;
};

// What installing does on disk, every path already checked.
struct InstallPlan {
  fs::path addonDir;
  std::vector<fs::path> subfolders;
  std::vector<CopyPair> copies;
  std::optional<fs::path> followUp;
  std::string command;
};

std::vector<std::string> listOf(const common::IniDocument& ini, const char* section,
                                const char* key) {
  const int count = std::clamp(ini.readInt(section, "count", 0), 0, 255);
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(ini.readString(section, key + std::to_string(i), ""));
  return entries;
}

AddonDescription readDescription(const common::IniDocument& ini) {
  AddonDescription d;
  d.slot = ini.readInt("CONFIG", "menuid", -1) & 0xFF;
  for (auto [key, field] : {std::pair{"ver", &d.ver}, {"name", &d.name}, {"dir", &d.dir},
                            {"rez", &d.rez}, {"run", &d.run}, {"mainfile", &d.mainfile},
                            {"comment", &d.comment}}) {
    *field = ini.readString("CONFIG", key, "");
  }
  d.makeDirs = listOf(ini, "MAKEDIR", "dir");
  d.files = listOf(ini, "FILE", "file");
  d.specFiles = listOf(ini, "SPECFILE", "file");
  return d;
}

std::optional<fs::path> insideFrom1250(const fs::path& base, const std::string& relative) {
  return pathInside(base, common::cp1250ToUtf8(relative));
}

bool addCopies(const std::vector<std::string>& files, const fs::path& sourceDir,
               const fs::path& addonDir, std::vector<CopyPair>& copies) {
  for (const std::string& file : files) {
    const auto source = insideFrom1250(sourceDir, file);
    const auto destination = insideFrom1250(addonDir, file);
    if (!source || !destination) return false;
    copies.push_back({*source, *destination});
  }
  return true;
}

std::optional<InstallPlan> planInstall(const AddonDescription& d, const fs::path& sourceDir,
                                       const fs::path& programDir, bool firstInstall) {
  InstallPlan plan;
  const auto addonDir = insideFrom1250(programDir, d.dir);
  if (!addonDir) return std::nullopt;
  plan.addonDir = *addonDir;
  for (const std::string& dir : d.makeDirs) {
    const auto subfolder = insideFrom1250(plan.addonDir, dir);
    if (!subfolder) return std::nullopt;
    plan.subfolders.push_back(*subfolder);
  }
  if (!addCopies(d.files, sourceDir, plan.addonDir, plan.copies)) return std::nullopt;
  if (firstInstall && !addCopies(d.specFiles, sourceDir, plan.addonDir, plan.copies))
    return std::nullopt;
  if (!d.run.empty()) {
    plan.followUp = insideFrom1250(sourceDir, d.run);
    if (!plan.followUp) return std::nullopt;
  }
  if (d.mainfile.empty()) {
    plan.command = plan.addonDir.string();
  } else {
    const auto program = insideFrom1250(plan.addonDir, d.mainfile);
    if (!program) return std::nullopt;
    plan.command = program->string();
  }
  return plan;
}

void showFailure(AddonInteraction& ui) {
  ui.showInfo(cp("Podczas instalacji wystąpił błąd. Dodatek nie został zainstalowany. Spróbuj "
                 "zamknąć wszystkie programy, zrestartować komputer i spróbować ponownie"),
              "Grosiwo");
}

bool copyOne(const CopyPair& pair) {
  std::error_code error;
  if (!fs::is_regular_file(pair.source, error)) return false;
  const auto size = fs::file_size(pair.source, error);
  if (error || size > kMaxCopiedFileSize) return false;
  bool read = false;
  const std::string bytes = common::readWholeFile(pair.source, &read);
  if (!read) return false;
  fs::create_directories(pair.destination.parent_path(), error);
  try {
    common::writeFileAtomically(pair.destination, bytes);
  } catch (const common::FileError&) {
    return false;
  }
  // A copied program must stay runnable.
  fs::permissions(pair.destination, fs::status(pair.source, error).permissions(), error);
  return !error;
}

bool isInside(const fs::path& base, const fs::path& path) {
  auto b = base.begin();
  auto p = path.begin();
  for (; b != base.end(); ++b, ++p) {
    if (p == path.end() || *p != *b) return false;
  }
  return p != path.end();
}

}  // namespace

std::optional<fs::path> pathInside(const fs::path& base, std::string_view relative) {
  std::string text(relative);
  std::replace(text.begin(), text.end(), '\\', '/');
  const fs::path path(text);
  // The system ends a name at a NUL byte: "dane.edt\0.ini" would name another file.
  if (text.empty() || text.find('\0') != std::string::npos || path.is_absolute() ||
      path.has_root_path())
    return std::nullopt;
  for (const fs::path& part : path) {
    if (part == "..") return std::nullopt;
  }
  const fs::path full = base / path.lexically_normal();
  // Symbolic links on the way are followed, so one leading out is caught.
  std::error_code error;
  const fs::path realBase = fs::weakly_canonical(base, error);
  if (error) return std::nullopt;
  const fs::path realFull = fs::weakly_canonical(full, error);
  if (error || !isInside(realBase, realFull)) return std::nullopt;
  return full;
}

bool runCopyQueue(const std::vector<CopyPair>& pairs, AddonInteraction& ui) {
  const int total = static_cast<int>(pairs.size());
  for (int i = 0; i < total; ++i) {
    ui.showCopyProgress(i, total);
    if (!copyOne(pairs[static_cast<std::size_t>(i)])) {
      ui.showCopyProgress(total, total);
      return false;
    }
  }
  ui.showCopyProgress(total, total);
  return true;
}

void InstallAddon(SettingsFile& settings, const common::ProgramFolders& folders,
                  AddonInteraction& ui) {
  if (!ui.askYesNo(cp("Jeśli w tle uruchomiony jest jakikolwiek dodatek, przerwij instalację, "
                      "następnie zamknij dodatek i ponownie wykonaj tą operację. Czy kontynuować "
                      "instalację?"),
                   cp("Uwaga - instalacja dodatku"))) {
    return;
  }
  if (const auto file = ui.chooseInstallerFile()) installAddonFrom(*file, settings, folders, ui);
}

void installAddonFrom(const fs::path& installerFile, SettingsFile& settings,
                      const common::ProgramFolders& folders, AddonInteraction& ui) {
  std::error_code error;
  const auto size = fs::file_size(installerFile, error);
  if (error || size > kMaxDescriptionSize) {
    showFailure(ui);
    return;
  }
  const AddonDescription d = readDescription(common::IniFile(installerFile).load());
  if (d.slot > 15) return;
  const std::string slotText = std::to_string(d.slot);
  const std::string installed =
      common::IniFile(settings.path).readString("TOOLS", "ver" + slotText, "");
  if (d.ver == installed) {
    ui.showInfo(cp("Program Grosiwo zawiera już instalowany dodatek"), "Grosiwo");
    return;
  }
  const fs::path sourceDir = installerFile.parent_path();
  const auto plan = planInstall(d, sourceDir, folders.dataDir, installed.empty());
  if (!plan) {
    showFailure(ui);
    return;
  }
  // Folders that cannot be made (most often: they exist) are passed over.
  fs::create_directories(plan->addonDir, error);
  for (const fs::path& subfolder : plan->subfolders) fs::create_directories(subfolder, error);
  if (!runCopyQueue(plan->copies, ui)) {
    showFailure(ui);
    return;
  }
  const Ttool tool{plan->command, d.name, d.rez, d.ver};
  saveTool(settings.path, d.slot, tool);
  if (plan->followUp) ui.startProgram({plan->followUp->string(), {}});
  settings.values.tools[static_cast<std::size_t>(d.slot)] = tool;
  ui.toolsChanged();
  ui.showInfo(d.comment, cp("Instalacja powiodła się"));
}

}  // namespace budget
