#pragma once
// The program settings file grosiwo.ini: recent databases, start-up and exit
// options, the tools of the "&Dodatki" menu, the installed versions and the
// news service.
//
// Texts that name files or addresses (recent databases, tool commands, the
// news file and address, the configuration-change file) are UTF-8 in memory,
// like every path; the other texts are Windows-1250, as the file holds them.
// A path with characters outside Windows-1250 is stored with "?" in their place.

#include <array>
#include <filesystem>
#include <string>

#include "common/ini_file.h"
#include <string_view>

namespace budget {

inline constexpr std::string_view kProgramVersion = "6.0.6";
inline constexpr int kRecentDatabaseCount = 5;
inline constexpr int kToolCount = 16;
inline constexpr std::string_view kEmptyRecentCaption = "--- puste ---";
inline constexpr std::string_view kDefaultPrintHeaderAddress = "www.grosiwo.pl";

struct TconfigGW {
  bool pokazujPoradeDnia = true;
  bool pytajOostatniaBaze = true;
  bool pytajPrzedZamknieciem = true;
  std::array<std::string, kRecentDatabaseCount> recentDatabases;  // [0] the most recent
  std::string newsFileName;
  std::string newsURL;
  std::string printHeaderAddress;  // the product's web address at the head of printouts
  std::string lastBackupFolder;    // where the last backup copy was written
  std::string exportFolder;        // where the last export went (UTF-8 path)
  std::string pdfFolder;           // where the last PDF printout went (UTF-8 path)
};

// One entry of the tools menu; an empty name hides it.
struct Ttool {
  std::string dir;  // the command that starts the tool; "#" for a fixed companion program
  std::string name;
  std::string rez;
  std::string ver;
};

struct ProgramSettings {
  TconfigGW config;
  std::array<Ttool, kToolCount> tools;
  std::string mainVersion;  // [VERSION] main
  std::string tipsVersion;  // [VERSION] tips
  std::string iniFile;      // [INI] file: the last configuration change applied
};

// Every key of the settings text with its default.
ProgramSettings readSettings(const common::IniDocument& ini);
// Sets the keys saveSettings writes: the recent databases, the three options
// the last backup folder, and the last export and PDF folders.
void writeSettings(common::IniDocument& ini, const ProgramSettings& settings);

// Reads every key with its default (a missing or unreadable file gives the
// defaults), then records the program version when the file names another.
ProgramSettings loadSettings(const std::filesystem::path& iniFile);

// Writes the keys of writeSettings; throws common::FileError.
void saveSettings(const std::filesystem::path& iniFile, const ProgramSettings& settings);

// Writes tool entry `index` (0..15) into the TOOLS section; throws common::FileError.
void saveTool(const std::filesystem::path& iniFile, int index, const Ttool& tool);

// Puts the path first unless it is first already; the last entry drops out.
// A copy of the path lower in the list stays.
void rememberDatabase(TconfigGW& config, const std::string& path);

// Empties all recent entries.
void clearRecentDatabases(TconfigGW& config);

// The menu caption of a recent entry: its path, or "--- puste ---" when empty.
std::string recentCaption(const std::string& path);

}  // namespace budget
