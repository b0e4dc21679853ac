#pragma once
// The configuration changes the news service publishes: a file of groups of
// four lines (an INI file relative to the program folder, a section, a key,
// a value). What comes from the network decides nothing on this machine, so
// a change is written only when
// - it names an INI file inside the data folder ("\grosiwo.ini" is the
//   settings file wherever that lives),
// - its section and key are plain names: no blanks around them (the INI
//   writer would drop them and so write another key than the one checked),
//   no control characters, no "=", "[" or "]",
// - in the settings file, it is one of the few options the service may set
//   (kServiceWritableSettings): never a tool's command or any other key of
//   [TOOLS], a recent database, the service's own address (newsURL) or the
//   update check's own records.
// Every other group is refused and named in the update window.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ini_file.h"
#include "common/program_folders.h"

namespace budget {

// The [OPTIONS] keys of the settings file the service may write.
inline constexpr std::string_view kServiceWritableSettings[] = {
    "PokazujPoradeDnia", "pytajOostatniaBaze", "pytajPrzedZamknieciem", "newsFileName",
    "adresWydruku"};

// One group of a configuration-change file, as received (Windows-1250).
struct ConfigChangeGroup {
  std::size_t firstLine = 0;  // the number of its first line in the file, from 1
  std::string file;
  std::string section;
  std::string key;
  std::string value;
};

// The whole groups of the file's lines; a last group of fewer than four
// lines is incomplete and dropped.
std::vector<ConfigChangeGroup> configChangeGroups(const std::vector<std::string>& lines);

// The groups to write into one file, in the file's order.
struct ConfigChangeWrite {
  std::filesystem::path target;
  std::vector<ConfigChangeGroup> groups;
};

struct ConfigChangePlan {
  std::vector<ConfigChangeWrite> writes;    // each target once, in order of first mention
  std::vector<ConfigChangeGroup> refused;   // in file order
};

// Decides for every group whether it may be written, and where.
ConfigChangePlan planConfigChange(const std::vector<std::string>& lines,
                                  const std::filesystem::path& settingsFile,
                                  const common::ProgramFolders& folders);

// Sets the groups' keys in the document, in order.
void applyConfigChangeGroups(common::IniDocument& document,
                             const std::vector<ConfigChangeGroup>& groups);

// Writes each target file once, crash-safely; throws common::FileError (the
// files written before stay).
void applyConfigChangePlan(const ConfigChangePlan& plan);

// The update window's lines naming the refused groups (Windows-1250); none
// when nothing was refused.
std::vector<std::string> refusedChangeLines(const ConfigChangePlan& plan);

// The file a configuration change's first line names, when it may be
// written; nothing otherwise.
std::optional<std::filesystem::path> configChangeTarget(const std::string& line,
                                                        const std::filesystem::path& settingsFile,
                                                        const common::ProgramFolders& folders);

}  // namespace budget
