/*
 * Reads and writes CSV reading profiles kept in INI sections, and matches them to a file's
 * columns. readProfile and writeProfile walk the same kColumnKeys table, so each single-column
 * field of the layout is stored under one key in both directions, as a 1-based number with 0 for
 * none. profileFromOptions and profileFits fold column names the same way and turn '|' into '/',
 * because '|' separates the names in the "kolumny" value. loadBuiltInProfiles reads a folder of
 * such files through readProfile.
 */
#include "budget/import/import_profiles.h"

#include <algorithm>

#include "budget/ledgers/entry_forms.h"
#include "budget/import/text_encoding.h"

namespace budget {
namespace {

// Pairs an INI key with the CsvLayout member it fills, so one loop both reads and writes every
// single-column field.
struct ColumnKey {
  const char* key;
  int CsvLayout::*column;
};
constexpr ColumnKey kColumnKeys[] = {
    {"data", &CsvLayout::date},         {"kwota", &CsvLayout::amount},
    {"strona", &CsvLayout::direction},  {"obciazenia", &CsvLayout::debit},
    {"uznania", &CsvLayout::credit},    {"kontrahent", &CsvLayout::counterparty},
    {"rodzaj", &CsvLayout::operationType},
};

constexpr int kMaxColumns = 256;

// Keeps empty parts: "a||b" gives "a", "", "b", and a trailing separator yields an empty last
// part; only an empty text gives no parts at all.
std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string joined(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// A column number of the profile: 1-based in the file, 0 for none.
bool readColumn(const common::IniDocument& ini, std::string_view section, const char* key,
                int width, int& column) {
  // A missing key reads as 0, meaning no column. With width 5, value 3 stores column 2, value 0
  // stores -1, and 6 or -1 makes the whole profile unreadable.
  const int value = ini.readInt(section, key, 0);
  if (value < 0 || value > width) return false;
  column = value - 1;
  return true;
}

}  // namespace

std::string accountProfileSection(LedgerKind bankLedger) {
  // bankAccountIndex counts from 0, so the first account gets "IMPORT ROR1".
  return "IMPORT ROR" + std::to_string(bankAccountIndex(bankLedger) + 1);
}

std::optional<CsvProfile> readProfile(const common::IniDocument& ini, std::string_view section) {
  const auto names = ini.find(section, "kolumny");
  if (!names) return std::nullopt;
  CsvProfile profile;
  profile.name = ini.readString(section, "nazwa", "");
  profile.columnNames = splitList(*names, '|');
  const int width = static_cast<int>(profile.columnNames.size());
  if (width < 2 || width > kMaxColumns) return std::nullopt;
  const int encoding = ini.readInt(section, "kodowanie", 0);
  const std::string separator = ini.readString(section, "separator", ";");
  const std::string decimal = ini.readString(section, "znakDziesietny", ",");
  const int dateOrder = ini.readInt(section, "formatDaty", 0);
  // These numbers are cast straight into TextEncoding and DateFieldOrder, so only 0..2 are
  // accepted for either.
  if (encoding < 0 || encoding > 2 || dateOrder < 0 || dateOrder > 2) return std::nullopt;
  if (separator != ";" && separator != "," && separator != "TAB") return std::nullopt;
  if (decimal != "," && decimal != ".") return std::nullopt;
  profile.settings.encoding = static_cast<TextEncoding>(encoding);
  // The tab is stored as the word "TAB"; writeProfile writes it back the same way.
  profile.settings.separator = separator == "TAB" ? '\t' : separator[0];
  profile.settings.decimalMark = decimal[0];
  profile.settings.dateOrder = static_cast<DateFieldOrder>(dateOrder);
  for (const ColumnKey& key : kColumnKeys) {
    if (!readColumn(ini, section, key.key, width, profile.layout.*key.column)) return std::nullopt;
  }
  // "opis" is a comma list of 1-based columns that make the description, e.g. "3,5" gives columns
  // 2 and 4. An empty value gives none, and any part that is not a number inside the width rejects
  // the profile.
  for (const std::string& part : splitList(ini.readString(section, "opis", ""), ',')) {
    int column = -1;
    try {
      column = std::stoi(part) - 1;
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (column < 0 || column >= width) return std::nullopt;
    profile.layout.description.push_back(column);
  }
  // Only the date column is required; every other column may be absent.
  if (profile.layout.date < 0) return std::nullopt;
  return profile;
}

void writeProfile(common::IniDocument& ini, std::string_view section, const CsvProfile& profile) {
  ini.set(section, "kolumny", joined(profile.columnNames, '|'));
  ini.set(section, "kodowanie", std::to_string(static_cast<int>(profile.settings.encoding)));
  const char separator = profile.settings.separator;
  ini.set(section, "separator", separator == '\t' ? "TAB" : std::string(1, separator));
  ini.set(section, "znakDziesietny", std::string(1, profile.settings.decimalMark));
  ini.set(section, "formatDaty", std::to_string(static_cast<int>(profile.settings.dateOrder)));
  for (const ColumnKey& key : kColumnKeys) {
    // Adding 1 turns an absent column (-1) back into 0, so readProfile restores the same layout.
    ini.set(section, key.key, std::to_string(profile.layout.*key.column + 1));
  }
  std::vector<std::string> description;
  for (const int column : profile.layout.description) description.push_back(std::to_string(column + 1));
  ini.set(section, "opis", joined(description, ','));
}

CsvProfile profileFromOptions(const CsvSettings& settings, const CsvLayout& layout,
                              const std::vector<std::string>& columnNames) {
  CsvProfile profile;
  profile.settings = settings;
  profile.layout = layout;
  for (const std::string& name : columnNames) {
    // "|" separates the names in the file.
    std::string folded = foldedText(name);
    std::replace(folded.begin(), folded.end(), '|', '/');
    profile.columnNames.push_back(folded);
  }
  return profile;
}

bool profileFits(const CsvProfile& profile, const std::vector<std::string>& columnNames) {
  // Different column counts never fit. The stored names are folded again, so a built-in file may
  // write them unfolded and still match.
  if (profile.columnNames.size() != columnNames.size()) return false;
  for (std::size_t i = 0; i < columnNames.size(); ++i) {
    std::string folded = foldedText(columnNames[i]);
    std::replace(folded.begin(), folded.end(), '|', '/');
    if (folded != foldedText(profile.columnNames[i])) return false;
  }
  return true;
}

std::vector<CsvProfile> loadBuiltInProfiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overload turns a missing or unreadable folder into an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".ini") files.push_back(entry.path());
  }
  // Sorting the paths gives the file-name order in which applyKnownProfile tries the profiles.
  std::sort(files.begin(), files.end());
  std::vector<CsvProfile> profiles;
  for (const auto& file : files) {
    // The profile must sit in a [PROFIL] section; a file readProfile rejects is skipped.
    if (auto profile = readProfile(common::IniFile(file).load(), "PROFIL")) {
      profiles.push_back(std::move(*profile));
    }
  }
  return profiles;
}

}  // namespace budget
