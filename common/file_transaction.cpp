#include "common/file_transaction.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <utility>

#include "common/atomic_file.h"

namespace common {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "grosiwo-journal 1\n";
// A journal lists a few hundred short names at most.
constexpr std::uintmax_t kMaxJournalBytes = 1 << 20;

bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Reads one decimal or hexadecimal number followed by the separator.
template <typename T>
bool readNumber(std::string_view& text, T& value, char separator, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() ||
      *end != separator) {
    return false;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

bool readWord(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

bool readEntry(std::string_view& text, JournalEntry& entry) {
  std::size_t nameLength = 0;
  if (!readNumber(text, entry.size, ' ') || !readNumber(text, entry.checksum, ' ', 16) ||
      !readNumber(text, nameLength, ' ') || text.size() <= nameLength || text[nameLength] != '\n') {
    return false;
  }
  entry.name = text.substr(0, nameLength);
  text.remove_prefix(nameLength + 1);
  return isPlainName(entry.name);
}

// True when the temporary file holds exactly the version the journal names.
bool holdsNewVersion(const fs::path& temp, const JournalEntry& entry) {
  std::error_code error;
  if (!fs::is_regular_file(temp, error) || fs::file_size(temp, error) != entry.size || error) {
    return false;
  }
  bool ok = false;
  const std::string bytes = readWholeFile(temp, &ok);
  return ok && bytes.size() == entry.size && journalChecksum(bytes) == entry.checksum;
}

// Renames every temporary file in the order given; one that fails does not
// stop the others (each brings the files closer to the new state), and the
// first failure is thrown at the end.
template <typename Entries, typename Wanted>
void replaceAll(const fs::path& folder, const Entries& entries, Wanted wanted) {
  std::optional<FileError> failure;
  for (const auto& entry : entries) {
    const fs::path file = folder / entry.name;
    if (!wanted(file, entry)) continue;
    try {
      replaceWithTemporary(file);
    } catch (const FileError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
  syncFolder(folder);
}

}  // namespace

std::uint64_t journalChecksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string encodeJournal(const std::vector<JournalEntry>& entries) {
  std::string text(kMagic);
  for (const JournalEntry& entry : entries) {
    char checksum[17];
    const auto end = std::to_chars(checksum, checksum + sizeof checksum, entry.checksum, 16).ptr;
    text += "file " + std::to_string(entry.size) + ' ' + std::string(checksum, end) + ' ' +
            std::to_string(entry.name.size()) + ' ' + entry.name + '\n';
  }
  text += "end " + std::to_string(entries.size()) + '\n';
  return text;
}

bool decodeJournal(std::string_view text, std::vector<JournalEntry>& entries) {
  entries.clear();
  if (!readWord(text, kMagic)) return false;
  while (readWord(text, "file ")) {
    JournalEntry entry;
    if (!readEntry(text, entry)) return false;
    entries.push_back(std::move(entry));
  }
  std::size_t count = 0;
  if (!readWord(text, "end ") || !readNumber(text, count, '\n') || !text.empty() ||
      count != entries.size()) {
    entries.clear();
    return false;
  }
  return true;
}

FileTransaction::FileTransaction(fs::path journal)
    : folder_(journal.parent_path()), journal_(std::move(journal)) {}

FileTransaction::~FileTransaction() {
  // After the journal is written its temporary files belong to the recovery.
  if (committed_ || journalWritten_) return;
  for (const Entry& entry : entries_) ::unlink(temporaryPathOf(folder_ / entry.name).c_str());
}

void FileTransaction::stage(const fs::path& file, std::string_view bytes) {
  // A folder in a file's place would only fail at its rename, after the
  // journal; found here, it changes nothing.
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(file, error))) throw writeError(file, EISDIR);
  writeTemporaryFile(file, bytes);
  entries_.push_back({file.filename().string(), bytes.size(), journalChecksum(bytes)});
}

void FileTransaction::commit() {
  std::vector<JournalEntry> journal;
  for (const Entry& entry : entries_) journal.push_back({entry.name, entry.size, entry.checksum});
  journalWritten_ = true;
  try {
    writeFileAtomically(journal_, encodeJournal(journal));
  } catch (const FileError&) {
    journalWritten_ = false;
    throw;
  }
  replaceAll(folder_, entries_, [](const fs::path&, const Entry&) { return true; });
  committed_ = true;
  // A journal that outlives its step is harmless: its temporary files are
  // gone, and a later one holding other bytes does not match its checksums.
  ::unlink(journal_.c_str());
}

bool finishInterruptedTransaction(const fs::path& journal) {
  // A journal cut off while it was written was never committed.
  ::unlink(temporaryPathOf(journal).c_str());
  std::error_code error;
  if (!fs::is_regular_file(journal, error)) return false;
  std::vector<JournalEntry> entries;
  bool readable = false;
  const bool small = fs::file_size(journal, error) <= kMaxJournalBytes && !error;
  const std::string text = small ? readWholeFile(journal, &readable) : std::string();
  // A journal that cannot be read whole was never completed: nothing was
  // replaced after it, so the old files stand.
  if (readable && decodeJournal(text, entries)) {
    replaceAll(journal.parent_path(), entries, [](const fs::path& file, const JournalEntry& entry) {
      return holdsNewVersion(temporaryPathOf(file), entry);
    });
  }
  ::unlink(journal.c_str());
  return true;
}

}  // namespace common
