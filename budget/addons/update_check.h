#pragma once
// "Sprawdź aktualizację programu": fetches the service's "upgradeinfo.ini",
// lists what is newer than the settings file records (the program, the
// sixteen add-on slots), refreshes the tips file and applies the service's
// configuration changes.
//
// A configuration change writes only INI files inside the writable program
// folder ("\grosiwo.ini" names the settings file wherever it lives) and
// never a tool's command ("dir"N of [TOOLS] in the settings file), since a
// command from the network would then run on this machine; such groups are
// skipped.

#include <filesystem>
#include <optional>
#include <string>

#include "budget/addons/service_files.h"
#include "budget/data/settings_file.h"
#include "common/program_folders.h"

namespace budget {

inline constexpr const char* kUpdateDescriptionFile = "upgradeinfo.ini";

// Runs the whole check into the window.
void runUpdateCheck(ServiceWindow& window, ServiceFiles& files, SettingsFile& settings,
                    const common::ProgramFolders& folders);

// The file a configuration change's first line names, when it may be
// written; nothing otherwise.
std::optional<std::filesystem::path> configChangeTarget(const std::string& line,
                                                        const std::filesystem::path& settingsFile,
                                                        const common::ProgramFolders& folders);

}  // namespace budget
