#pragma once
// Profiles of CSV statements: how one layout of file is read (its settings
// and which column holds what), for the column names it is made for. Each
// bank account keeps the profile of its last import in the settings file;
// a few built-in profiles for common layouts ship as data files in the same
// INI form.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "budget/data/ledger.h"
#include "budget/import/csv_reader.h"
#include "common/ini_file.h"

namespace budget {

// The folder of the built-in profiles, under the installation files.
inline constexpr std::string_view kBuiltInProfilesFolder = "profile_importu";

struct CsvProfile {
  std::string name;
  CsvSettings settings;
  CsvLayout layout;
  std::vector<std::string> columnNames;  // folded, as foldedText gives them
};

// "IMPORT ROR1" .. "IMPORT ROR3": the settings section of an account's profile.
std::string accountProfileSection(LedgerKind bankLedger);

// The profile in `section`; nothing when it is missing or names impossible
// settings or columns.
std::optional<CsvProfile> readProfile(const common::IniDocument& ini, std::string_view section);

void writeProfile(common::IniDocument& ini, std::string_view section, const CsvProfile& profile);

// The profile of a CSV file read with these options.
CsvProfile profileFromOptions(const CsvSettings& settings, const CsvLayout& layout,
                              const std::vector<std::string>& columnNames);

// Whether the profile is made for a file with these column names (as the
// detection gives them): the same names, compared folded.
bool profileFits(const CsvProfile& profile, const std::vector<std::string>& columnNames);

// The built-in profiles: every "*.ini" file of the folder with a [PROFIL]
// section, in file-name order; unreadable files are left out.
std::vector<CsvProfile> loadBuiltInProfiles(const std::filesystem::path& folder);

}  // namespace budget
