#pragma once
// "Sprawdź aktualizację programu": fetches the service's "upgradeinfo.ini",
// lists what is newer than the settings file records (the program, the
// sixteen add-on slots), refreshes the tips file and applies the service's
// configuration changes, within the limits of config_change.h.

#include "budget/addons/service_files.h"
#include "budget/data/settings_file.h"
#include "common/program_folders.h"

namespace budget {

inline constexpr const char* kUpdateDescriptionFile = "upgradeinfo.ini";

// Runs the whole check into the window.
void runUpdateCheck(ServiceWindow& window, ServiceFiles& files, SettingsFile& settings,
                    const common::ProgramFolders& folders);

}  // namespace budget
