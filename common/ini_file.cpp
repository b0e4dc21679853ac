/*
 * Splits INI text into lines kept in memory and answers every lookup by scanning those lines
 * again, so nothing is indexed and an edit only replaces or inserts single lines, leaving comments
 * and layout as they were. Names are compared after trimming, with only ASCII A–Z folded, and the
 * first section or key of a name wins. IniFile keeps no document: each read loads and parses the
 * whole file. Each write goes through modify, which rereads the file, applies the change and
 * replaces the file atomically unless the text came out the same.
 */
#include "common/ini_file.h"

#include <charconv>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace common {
namespace {

// '\n' is not listed because parse has already split at it; '\r' is, so a stray CR inside a line
// is trimmed too.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Bytes above 127, such as Windows-1250 letters, are never folded and must match exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// The name of a "[name]" line; text after the closing bracket is ignored.
std::optional<std::string_view> sectionHeader(std::string_view line) {
  // The last ']' closes the name and a missing one is tolerated: "[a]b]" gives "a]b", and "[abc"
  // gives "abc".
  line = trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  const std::size_t close = line.rfind(']');
  if (close != std::string_view::npos) line = line.substr(0, close);
  return trim(line);
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// The key and value of a "key=value" line; comments, section headers and
// lines without "=" or without a name hold no key.
std::optional<KeyValue> keyValue(std::string_view line) {
  line = trim(line);
  // A '[' line is always a header and never a key, even when it holds "=".
  if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
  // The first '=' splits, so "a=b=c" gives key "a" and value "b=c".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trim(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return KeyValue{key, trim(line.substr(equals + 1))};
}

std::string unquote(std::string_view value) {
  // Only a matching pair is removed: "\"x\"" gives x, while "\"x'" and a lone "\"" stay as they
  // are.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// A line break inside a name or value would split the line and plant keys of
// its own in the file; it is written as a space instead.
std::string singleLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::string_view iniName(std::string_view name) { return trim(name); }

bool sameIniName(std::string_view a, std::string_view b) { return sameName(trim(a), trim(b)); }

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument document;
  // A text ending in a line break adds no empty last line: "a\nb\n" gives two lines, and an empty
  // text gives none.
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // Only a CR right before the LF, or at the very end, belongs to the line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    document.lines_.emplace_back(line);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return document;
}

std::string IniDocument::text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    // A file read with LF ends therefore never matches its own text(), so modify rewrites it with
    // CR LF even when nothing changed.
    text += "\r\n";
  }
  return text;
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = sectionHeader(lines_[i]);
    if (!name || !sameName(*name, trim(section))) continue;
    // The range stops at the next header of any name, so a later section with the same name is
    // never searched.
    std::size_t end = i + 1;
    while (end < lines_.size() && !sectionHeader(lines_[end])) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKeyLine(const SectionRange& range,
                                                    std::string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const auto entry = keyValue(lines_[i]);
    // The first matching key in the range wins, as in find and readSection.
    if (entry && sameName(entry->key, trim(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::find(std::string_view section, std::string_view key) const {
  const auto range = findSection(section);
  if (!range) return std::nullopt;
  const auto line = findKeyLine(*range, key);
  if (!line) return std::nullopt;
  // keyValue cannot be empty here because findKeyLine matched this line through it.
  return unquote(keyValue(lines_[*line])->value);
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  auto value = find(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

int IniDocument::readInt(std::string_view section, std::string_view key, int fallback) const {
  const auto value = find(section, key);
  if (!value) return fallback;
  std::string_view digits = *value;
  // from_chars takes no '+', so a single one is dropped by hand; "++1" and "+-1" give the default.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return fallback;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Trailing text ("12abc"), a quoted value with inner blanks (" 12 ") and a number beyond int all
  // give the default.
  if (error != std::errc{} || end != digits.data() + digits.size()) return fallback;
  return number;
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool fallback) const {
  // "2" reads as true, while "true" is not a number and gives the default.
  return readInt(section, key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    const auto name = sectionHeader(line);
    if (!name) continue;
    bool known = false;
    // Duplicates are found without regard to case, and the first spelling is kept.
    for (const std::string& seen : names) known = known || sameName(seen, *name);
    if (!known) names.emplace_back(*name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::readSection(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto range = findSection(section);
  if (!range) return entries;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const auto entry = keyValue(lines_[i]);
    if (!entry) continue;
    bool known = false;
    for (const auto& seen : entries) known = known || sameName(seen.first, entry->key);
    if (!known) entries.emplace_back(std::string(entry->key), unquote(entry->value));
  }
  return entries;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
  std::vector<std::string> names;
  for (auto& entry : readSection(section)) names.push_back(std::move(entry.first));
  return names;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  // The value is written as given, blanks and all, but the reader trims it, so blanks around a
  // value are lost when it is read back.
  const std::string sectionName = singleLine(trim(section));
  const std::string keyName = singleLine(trim(key));
  const std::string text = singleLine(value);
  const auto range = findSection(sectionName);
  if (!range) {
    // A blank line separates a new section from earlier text, unless the document is empty or
    // already ends with a blank line.
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + sectionName + "]");
    lines_.push_back(keyName + "=" + text);
    return;
  }
  if (const auto line = findKeyLine(*range, keyName)) {
    // The original spelling of the key is kept, while the spacing around "=" and any quotes are
    // replaced.
    lines_[*line] = std::string(keyValue(lines_[*line])->key) + "=" + text;
    return;
  }
  // After the section's last non-blank line, so the blank lines that part it
  // from the next section stay where they are.
  std::size_t insertAt = range->end;
  while (insertAt > range->header + 1 && trim(lines_[insertAt - 1]).empty()) --insertAt;
  // For the lines "[a]", "x=1", "", "[b]" the range is {0, 3}; insertAt steps back from 3 to 2
  // over the blank line, so "y=2" lands after "x=1" and the blank line still precedes "[b]".
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), keyName + "=" + text);
}

namespace {

// The file's bytes; an oversized file reads as unreadable.
std::string readIniText(const std::filesystem::path& file, bool* readable) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A size error, as for a missing file, falls through so that readWholeFile reports it through
  // readable.
  if (!error && size > kMaxIniFileBytes) {
    *readable = false;
    return {};
  }
  return readWholeFile(file, readable);
}

}  // namespace

IniFile::IniFile(std::filesystem::path file) : file_(std::move(file)) {}

IniDocument IniFile::load() const {
  bool readable = false;
  // The readable flag is not consulted: a missing or unreadable file loads as an empty document.
  return IniDocument::parse(readIniText(file_, &readable));
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return load().readString(section, key, fallback);
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const {
  return load().readInt(section, key, fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
  return load().readBool(section, key, fallback);
}

std::vector<std::string> IniFile::sectionNames() const { return load().sectionNames(); }

std::vector<std::string> IniFile::keys(std::string_view section) const {
  return load().keys(section);
}

std::vector<std::pair<std::string, std::string>> IniFile::readSection(
    std::string_view section) const {
  return load().readSection(section);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  // Each call costs one full read and one atomic write; several keys written together through
  // modify cost one.
  modify([&](IniDocument& document) { document.set(section, key, value); });
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

void IniFile::modify(const std::function<void(IniDocument&)>& change) {
  bool readable = false;
  const std::string old = readIniText(file_, &readable);
  // A file that exists but cannot be read (or is too large) must not be replaced by the few
  // keys of this write: that would lose every other line.
  std::error_code error;
  if (!readable && std::filesystem::exists(file_, error)) {
    throw FileError(cp("Nie można odczytać pliku " + file_.string()));
  }
  // A missing file starts from an empty document, and the write creates it.
  IniDocument document = IniDocument::parse(old);
  change(document);
  // Settings are saved at every opening of a database, mostly unchanged: an
  // unchanged file is left alone rather than written and synced again.
  const std::string text = document.text();
  // Only a file that was actually read can be skipped, so a missing file is always written, even
  // when the change left it empty.
  if (readable && text == old) return;
  writeFileAtomically(file_, text);
}

}  // namespace common
