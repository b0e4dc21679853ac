/*
 * Turns a configuration-change file's lines into groups of four, decides for each group whether
 * and where it may be written, and writes the accepted ones. planConfigChange passes each group
 * through allowedTarget, which checks the section and key names, resolves the file through
 * configChangeTarget and applies the service's allow-list only when the target is the settings
 * file. Accepted groups are gathered per target file and refused ones kept apart.
 * applyConfigChangePlan then rewrites each target once, and refusedChangeLines names the refused
 * groups for the update window.
 */
#include "budget/addons/config_change.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <system_error>

#include "budget/addons/addon_installer.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

namespace fs = std::filesystem;

// The four-iterator std::equal compares lengths first, so texts of different lengths are never
// equal; each byte goes through unsigned char before std::tolower so that Windows-1250 bytes above
// 0x7F do not become negative.
bool equalNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Only the C0 range and DEL count as control; bytes 0x80 and above are Windows-1250 letters and
// pass.
bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A name the INI writer stores exactly as received, so that what was checked
// is what lands in the file.
bool isPlainName(std::string_view name) {
  // common::iniName must give the name back unchanged, so the key checked is the key written; a
  // leading ';' would make the line a comment.
  return !name.empty() && common::iniName(name) == name && name.front() != ';' &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return isControl(c) || c == '=' || c == '[' || c == ']'; });
}

// Only [OPTIONS] keys on the list pass, so any key of [TOOLS] or any other section is refused for
// the settings file.
bool serviceMayWriteSetting(std::string_view section, std::string_view key) {
  return common::sameIniName(section, "OPTIONS") &&
         std::any_of(std::begin(kServiceWritableSettings), std::end(kServiceWritableSettings),
                     [key](std::string_view allowed) { return common::sameIniName(key, allowed); });
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // weakly_canonical resolves the existing part of each path and its symbolic links, so two
  // spellings of the same file compare equal.
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// Where the group may be written; nothing when it is refused.
std::optional<fs::path> allowedTarget(const ConfigChangeGroup& group, const fs::path& settingsFile,
                                      const common::ProgramFolders& folders) {
  if (!isPlainName(group.section) || !isPlainName(group.key)) return std::nullopt;
  const auto target = configChangeTarget(group.file, settingsFile, folders);
  if (!target) return std::nullopt;
  // Other INI files inside the data folder accept any plain section and key; the allow-list guards
  // the settings file alone.
  if (sameFile(*target, settingsFile) && !serviceMayWriteSetting(group.section, group.key))
    return std::nullopt;
  return target;
}

// A text from the service as the memo shows it: control characters visible,
// cut to a readable length.
std::string shown(std::string_view text) {
  constexpr std::size_t kShownLength = 60;
  // For a 70-character text: the first 60 characters, control bytes shown as '?', then "..."
  // appended.
  std::string result(text.substr(0, kShownLength));
  std::replace_if(result.begin(), result.end(), isControl, '?');
  if (text.size() > kShownLength) result += "...";
  return result;
}

}  // namespace

std::vector<ConfigChangeGroup> configChangeGroups(const std::vector<std::string>& lines) {
  std::vector<ConfigChangeGroup> groups;
  for (std::size_t i = 0; i + 4 <= lines.size(); i += 4)
    groups.push_back({i + 1, lines[i], lines[i + 1], lines[i + 2], lines[i + 3]});
  return groups;
}

ConfigChangePlan planConfigChange(const std::vector<std::string>& lines,
                                  const fs::path& settingsFile,
                                  const common::ProgramFolders& folders) {
  ConfigChangePlan plan;
  for (ConfigChangeGroup& group : configChangeGroups(lines)) {
    const auto target = allowedTarget(group, settingsFile, folders);
    if (!target) {
      plan.refused.push_back(std::move(group));
      continue;
    }
    // configChangeTarget returns the settingsFile path itself for any spelling of the settings
    // file's name, so all its groups meet in one write here.
    auto write = std::find_if(plan.writes.begin(), plan.writes.end(),
                              [&](const ConfigChangeWrite& w) { return w.target == *target; });
    if (write == plan.writes.end()) {
      plan.writes.push_back(ConfigChangeWrite{*target, {}});
      write = std::prev(plan.writes.end());
    }
    write->groups.push_back(std::move(group));
  }
  return plan;
}

void applyConfigChangeGroups(common::IniDocument& document,
                             const std::vector<ConfigChangeGroup>& groups) {
  for (const ConfigChangeGroup& group : groups) document.set(group.section, group.key, group.value);
}

void applyConfigChangePlan(const ConfigChangePlan& plan) {
  for (const ConfigChangeWrite& write : plan.writes) {
    std::error_code error;
    // The error is set aside; the folder may already exist, and the write below reports a real
    // failure.
    fs::create_directories(write.target.parent_path(), error);
    // One modify per target with all its groups set in one document, so each file is written once.
    common::IniFile(write.target).modify([&](common::IniDocument& document) {
      applyConfigChangeGroups(document, write.groups);
    });
  }
}

std::vector<std::string> refusedChangeLines(const ConfigChangePlan& plan) {
  if (plan.refused.empty()) return {};
  std::vector<std::string> lines{
      common::cp("Odrzucono zmiany konfiguracji, których serwer nie może wprowadzać:")};
  for (const ConfigChangeGroup& group : plan.refused) {
    lines.push_back(common::cp("wiersze ") + std::to_string(group.firstLine) + "-" +
                    std::to_string(group.firstLine + 3) + ": " + shown(group.file) +
                    common::cp(", sekcja \"") + shown(group.section) +
                    common::cp("\", klucz \"") + shown(group.key) + "\"");
  }
  lines.emplace_back();
  return lines;
}

std::optional<fs::path> configChangeTarget(const std::string& line, const fs::path& settingsFile,
                                           const common::ProgramFolders& folders) {
  std::string relative = common::cp1250ToUtf8(line);
  // The path begins with one separator, as appended to the program folder.
  if (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
    relative.erase(0, 1);
  const auto target = pathInside(folders.dataDir, relative);
  // The extension is compared without case, so ".INI" is accepted as well.
  if (!target || !equalNoCase(target->extension().string(), ".ini")) return std::nullopt;
  // Any spelling of the settings file's name is taken as the settings file,
  // so that it is checked as one.
  if (equalNoCase(target->lexically_relative(folders.dataDir).string(), common::kSettingsFileName))
    return settingsFile;
  return target;
}

}  // namespace budget
