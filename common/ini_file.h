#pragma once
// INI files with the behaviour of the Windows private-profile functions, as
// every INI file of the system expects: the settings file, add-on installer
// files and the update description.
//
// Section and key names are compared without regard to ASCII letter case;
// whitespace around names and values is dropped; a value is everything after
// the first "=" (a pair of matching quotes around it is removed). The first
// section and the first key of a name win. Lines starting with ";" are
// comments. Texts are Windows-1250 bytes and pass through unchanged.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// A section or key name as the reader and the writer take it: without the
// blanks around it.
std::string_view iniName(std::string_view name);
// Whether two names address the same section or key (blanks around them and
// ASCII letter case do not count).
bool sameIniName(std::string_view a, std::string_view b);

// The lines of one INI text, read and changed in memory.
class IniDocument {
 public:
  // Splits the text into lines; LF and CR LF line ends are both accepted.
  static IniDocument parse(std::string_view text);

  // The lines joined with CR LF, a CR LF after the last one too.
  std::string text() const;

  // The value of the key, or nothing when the section or the key is missing.
  std::optional<std::string> find(std::string_view section, std::string_view key) const;
  // The value of the key, the default when it is missing (an empty value is not missing).
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // The value as a whole decimal number; the default when missing or not a number.
  int readInt(std::string_view section, std::string_view key, int fallback) const;
  // True for any non-zero number; the default when missing or not a number.
  bool readBool(std::string_view section, std::string_view key, bool fallback) const;

  // Section names in file order, as spelled in the file, each name once.
  std::vector<std::string> sectionNames() const;
  // Key names of the section in file order, as spelled in the file, each name once.
  std::vector<std::string> keys(std::string_view section) const;
  // Key and value pairs of the section, as keys() lists them.
  std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;

  // Sets the key: in place when present (keeping the spelling of its name),
  // else appended at the end of its section, else in a new section at the end.
  void set(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct SectionRange {
    std::size_t header;  // index of the "[name]" line
    std::size_t end;     // one past the last line before the next section
  };

  std::optional<SectionRange> findSection(std::string_view section) const;
  std::optional<std::size_t> findKeyLine(const SectionRange& range, std::string_view key) const;

  std::vector<std::string> lines_;
};

// The largest INI file read: a settings file is a few kilobytes; a larger
// file is treated as unreadable (reads give the defaults, writes throw
// instead of replacing it), so a stray huge file cannot stall the program.
inline constexpr std::uintmax_t kMaxIniFileBytes = 1024 * 1024;

// An INI file on disk. Nothing is cached: every read reads the file, and every
// write reads it, changes it and replaces it crash-safely, so writes made
// through other objects in the meantime are kept.
class IniFile {
 public:
  explicit IniFile(std::filesystem::path file);

  const std::filesystem::path& path() const { return file_; }

  // The file's current contents; empty when the file is missing, unreadable
  // or larger than kMaxIniFileBytes.
  IniDocument load() const;

  // Each read loads the file and answers as the IniDocument function of that name.
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int readInt(std::string_view section, std::string_view key, int fallback) const;
  bool readBool(std::string_view section, std::string_view key, bool fallback) const;
  std::vector<std::string> sectionNames() const;
  std::vector<std::string> keys(std::string_view section) const;
  std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;

  // Writes one key through to the file, creating the file when needed; throws FileError.
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  // Writes "1" or "0"; throws FileError.
  void writeBool(std::string_view section, std::string_view key, bool value);
  // Applies several changes and writes the file once; throws FileError.
  void modify(const std::function<void(IniDocument&)>& change);

 private:
  std::filesystem::path file_;
};

}  // namespace common
