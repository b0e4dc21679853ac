/*
 * Maps ProgramSettings to and from the sections of an INI document. readSettings fills every
 * field, using its default when a key is missing. writeSettings sets only the recent databases,
 * the three options and the folders that are not empty. Paths are converted from Windows-1250 to
 * UTF-8 on reading and back on writing. loadSettings and saveSettings tie these to the file
 * itself: saveSettings hands writeSettings the document through IniFile::modify, and saveTool
 * writes one tool entry the same way.
 */
#include "budget/data/settings.h"

#include <algorithm>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/ini_file.h"

namespace budget {
namespace {

constexpr const char* kReopen = "REOPEN";
constexpr const char* kOptions = "OPTIONS";
constexpr const char* kVersion = "VERSION";
constexpr const char* kTools = "TOOLS";
constexpr const char* kLastBackupFolder = "katalogKopii";

// Recent entries are stored one-based: index 0 is key "F1" and index 4 is "F5".
std::string recentKey(int index) { return "F" + std::to_string(index + 1); }
// Tool keys keep the zero-based index: field "dir" with index 3 gives "dir3".
std::string toolKey(const char* field, int index) { return field + std::to_string(index); }

// A path as the file holds it, read back as a UTF-8 path.
std::string readPath(const common::IniDocument& ini, std::string_view section,
                     std::string_view key) {
  return common::cp1250ToUtf8(ini.readString(section, key, ""));
}

TconfigGW readConfig(const common::IniDocument& ini) {
  TconfigGW config;
  for (int i = 0; i < kRecentDatabaseCount; ++i)
    config.recentDatabases[i] = readPath(ini, kReopen, recentKey(i));
  // The three options read as true when the file lacks them.
  config.pokazujPoradeDnia = ini.readBool(kOptions, "pokazujPoradeDnia", true);
  config.pytajOostatniaBaze = ini.readBool(kOptions, "pytajOostatniaBaze", true);
  config.pytajPrzedZamknieciem = ini.readBool(kOptions, "pytajPrzedZamknieciem", true);
  config.newsFileName = readPath(ini, kOptions, "newsFileName");
  config.newsURL = readPath(ini, kOptions, "newsURL");
  config.lastBackupFolder = readPath(ini, kOptions, kLastBackupFolder);
  config.exportFolder = readPath(ini, kOptions, "folderEksportu");
  config.pdfFolder = readPath(ini, kOptions, "folderPDF");
  // Unlike the paths, this text has a default, kDefaultPrintHeaderAddress, converted to UTF-8 the
  // same way as the rest.
  config.printHeaderAddress = common::cp1250ToUtf8(
      ini.readString(kOptions, "adresWydruku", std::string(kDefaultPrintHeaderAddress)));
  return config;
}

Ttool readTool(const common::IniDocument& ini, int index) {
  // Entry 0 is the meter register that ships with the program: it is in the
  // menu until the settings file says otherwise.
  const bool meterRegister = index == 0;
  // Only dir is converted to UTF-8; name, rez and ver stay in Windows-1250 as the file holds them,
  // which saveTool mirrors on writing.
  return Ttool{
      common::cp1250ToUtf8(ini.readString(kTools, toolKey("dir", index), meterRegister ? "#" : "")),
      ini.readString(kTools, toolKey("name", index),
                     meterRegister ? common::cp("Rejestr liczników") : ""),
      ini.readString(kTools, toolKey("rez", index), ""),
      ini.readString(kTools, toolKey("ver", index), ""),
  };
}

}  // namespace

ProgramSettings readSettings(const common::IniDocument& ini) {
  ProgramSettings settings;
  settings.config = readConfig(ini);
  for (int i = 0; i < kToolCount; ++i) settings.tools[i] = readTool(ini, i);
  settings.tipsVersion = ini.readString(kVersion, "tips", "");
  settings.iniFile = readPath(ini, "INI", "file");
  // A missing version reads as the current one and so is not written.
  settings.mainVersion = ini.readString(kVersion, "main", kProgramVersion);
  return settings;
}

void writeSettings(common::IniDocument& ini, const ProgramSettings& settings) {
  const TconfigGW& config = settings.config;
  for (int i = 0; i < kRecentDatabaseCount; ++i) {
    // Every slot is written, empty ones included, so a cleared list also clears the file's
    // entries.
    ini.set(kReopen, recentKey(i), common::utf8ToCp1250(config.recentDatabases[i]));
  }
  ini.set(kOptions, "PokazujPoradeDnia", config.pokazujPoradeDnia ? "1" : "0");
  ini.set(kOptions, "pytajOostatniaBaze", config.pytajOostatniaBaze ? "1" : "0");
  ini.set(kOptions, "pytajPrzedZamknieciem", config.pytajPrzedZamknieciem ? "1" : "0");
  // Written once there is one, so that a file without backups stays as it was.
  if (!config.lastBackupFolder.empty()) {
    ini.set(kOptions, kLastBackupFolder, common::utf8ToCp1250(config.lastBackupFolder));
  }
  if (!config.exportFolder.empty()) {
    ini.set(kOptions, "folderEksportu", common::utf8ToCp1250(config.exportFolder));
  }
  if (!config.pdfFolder.empty()) {
    ini.set(kOptions, "folderPDF", common::utf8ToCp1250(config.pdfFolder));
  }
}

ProgramSettings loadSettings(const std::filesystem::path& iniFile) {
  common::IniFile file(iniFile);
  ProgramSettings settings = readSettings(file.load());
  // A file naming another version gets only this one key rewritten, and memory takes the new
  // version even when that write fails.
  if (settings.mainVersion != kProgramVersion) {
    settings.mainVersion = kProgramVersion;
    try {
      file.writeString(kVersion, "main", kProgramVersion);
    } catch (const common::FileError&) {
      // A read-only settings file must not stop the program from starting;
      // the next start records the version again.
    }
  }
  return settings;
}

void saveSettings(const std::filesystem::path& iniFile, const ProgramSettings& settings) {
  common::IniFile(iniFile).modify([&](common::IniDocument& ini) { writeSettings(ini, settings); });
}

void saveTool(const std::filesystem::path& iniFile, int index, const Ttool& tool) {
  common::IniFile(iniFile).modify([&](common::IniDocument& ini) {
    ini.set(kTools, toolKey("name", index), tool.name);
    ini.set(kTools, toolKey("dir", index), common::utf8ToCp1250(tool.dir));
    ini.set(kTools, toolKey("ver", index), tool.ver);
    ini.set(kTools, toolKey("rez", index), tool.rez);
  });
}

void rememberDatabase(TconfigGW& config, const std::string& path) {
  auto& recent = config.recentDatabases;
  // For example [A,B,C,D,E] with C remembered becomes [C,A,B,C,D]: E drops out and the older copy
  // of C stays.
  if (recent.front() == path) return;
  // shift_right leaves the first element in a moved-from state, so it must be assigned next.
  std::shift_right(recent.begin(), recent.end(), 1);
  recent.front() = path;
}

void clearRecentDatabases(TconfigGW& config) {
  for (std::string& path : config.recentDatabases) path.clear();
}

std::string recentCaption(const std::string& path) {
  // An empty slot shows kEmptyRecentCaption rather than a blank menu line.
  return path.empty() ? std::string(kEmptyRecentCaption) : path;
}

}  // namespace budget
