#pragma once
// The program settings together with the file they are saved to: what every
// subsystem that remembers something between runs is handed.

#include <filesystem>

#include "budget/data/settings.h"

namespace budget {

struct SettingsFile {
  ProgramSettings values;
  std::filesystem::path path;

  void save() const { saveSettings(path, values); }
};

}  // namespace budget
