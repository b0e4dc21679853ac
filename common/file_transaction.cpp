#include "common/file_transaction.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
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

// Each line starts with what it asks for and how its checksum was taken.
struct Keyword {
  std::string_view word;
  bool removal;
  ChecksumMethod method;
};
constexpr Keyword kKeywords[] = {
    {"file2 ", false, ChecksumMethod::Words},
    {"gone2 ", true, ChecksumMethod::Words},
    {"file ", false, ChecksumMethod::Bytes},
    {"gone ", true, ChecksumMethod::Bytes},
};

std::string_view keywordOf(const JournalEntry& entry) {
  for (const Keyword& keyword : kKeywords) {
    if (keyword.removal == entry.removal && keyword.method == entry.method) return keyword.word;
  }
  return {};
}

bool readKeyword(std::string_view& text, JournalEntry& entry) {
  for (const Keyword& keyword : kKeywords) {
    if (readWord(text, keyword.word)) {
      entry.removal = keyword.removal;
      entry.method = keyword.method;
      return true;
    }
  }
  return false;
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

std::uint64_t byteChecksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

std::uint64_t wordAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

std::uint64_t mixWord(std::uint64_t lane, std::uint64_t word) {
  return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

// Four independent lanes over 32-byte blocks, so that the multiplications
// overlap; the rest byte by byte. Byte order does not matter: a journal is
// only read on the machine that wrote it.
std::uint64_t wordChecksum(std::string_view bytes) {
  std::uint64_t lanes[4] = {kPrime1, kPrime2, ~kPrime1, ~kPrime2};
  const char* at = bytes.data();
  const char* const blocksEnd = at + bytes.size() / 32 * 32;
  for (; at != blocksEnd; at += 32) {
    for (int i = 0; i < 4; ++i) lanes[i] = mixWord(lanes[i], wordAt(at + 8 * i));
  }
  std::uint64_t hash = bytes.size();
  for (const std::uint64_t lane : lanes) hash = std::rotl(hash ^ mixWord(0, lane), 27) * kPrime1;
  for (; at != bytes.data() + bytes.size(); ++at) {
    hash = (hash ^ static_cast<std::uint8_t>(*at)) * 0x100000001b3ULL;
  }
  return hash ^ (hash >> 29);
}

// True when the file holds exactly the version the entry names.
bool holdsVersion(const fs::path& temp, const JournalEntry& entry) {
  std::error_code error;
  if (!fs::is_regular_file(temp, error) || fs::file_size(temp, error) != entry.size || error) {
    return false;
  }
  bool ok = false;
  const std::string bytes = readWholeFile(temp, &ok);
  return ok && bytes.size() == entry.size && journalChecksum(bytes, entry.method) == entry.checksum;
}

// Renames every temporary file in the order given (with `checked`, only
// those holding the version the journal names), then makes the removals.
// A rename that fails does not stop the others (each brings the files closer
// to the new state); the first failure is thrown at the end.
void apply(const fs::path& folder, const std::vector<JournalEntry>& entries, bool checked) {
  std::optional<FileError> failure;
  for (const JournalEntry& entry : entries) {
    const fs::path file = folder / entry.name;
    if (entry.removal || (checked && !holdsVersion(temporaryPathOf(file), entry))) continue;
    try {
      replaceWithTemporary(file);
    } catch (const FileError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
  // Removals follow only a complete step: every file holds its new version.
  const bool complete = std::all_of(entries.begin(), entries.end(), [&](const JournalEntry& e) {
    return e.removal || !checked || holdsVersion(folder / e.name, e);
  });
  for (const JournalEntry& entry : entries) {
    const fs::path file = folder / entry.name;
    if (complete && entry.removal && holdsVersion(file, entry)) ::unlink(file.c_str());
  }
  syncFolder(folder);
}

}  // namespace

std::uint64_t journalChecksum(std::string_view bytes, ChecksumMethod method) {
  return method == ChecksumMethod::Bytes ? byteChecksum(bytes) : wordChecksum(bytes);
}

std::string encodeJournal(const std::vector<JournalEntry>& entries) {
  std::string text(kMagic);
  for (const JournalEntry& entry : entries) {
    char checksum[17];
    const auto end = std::to_chars(checksum, checksum + sizeof checksum, entry.checksum, 16).ptr;
    text += std::string(keywordOf(entry)) + std::to_string(entry.size) + ' ' + std::string(checksum, end) + ' ' +
            std::to_string(entry.name.size()) + ' ' + entry.name + '\n';
  }
  text += "end " + std::to_string(entries.size()) + '\n';
  return text;
}

bool decodeJournal(std::string_view text, std::vector<JournalEntry>& entries) {
  entries.clear();
  if (!readWord(text, kMagic)) return false;
  for (;;) {
    JournalEntry entry;
    if (!readKeyword(text, entry)) break;
    if (!readEntry(text, entry)) {
      entries.clear();
      return false;
    }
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
  for (const auto& [file, fd] : unflushed_) ::close(fd);
  // After the journal is written its temporary files belong to the recovery.
  if (committed_ || journalWritten_) return;
  for (const JournalEntry& entry : entries_) {
    if (!entry.removal) ::unlink(temporaryPathOf(folder_ / entry.name).c_str());
  }
}

void FileTransaction::stage(const fs::path& file, std::string_view bytes) {
  // A folder in a file's place would only fail at its rename, after the
  // journal; found here, it changes nothing.
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(file, error))) throw writeError(file, EISDIR);
  // Everything that may throw comes first, so that no open temporary file is
  // left out of the lists the commit and the destructor go through.
  JournalEntry entry{file.filename().string(), bytes.size(), journalChecksum(bytes), false};
  fs::path staged = file;
  unflushed_.reserve(unflushed_.size() + 1);
  entries_.reserve(entries_.size() + 1);
  const int fd = writeTemporaryFileUnflushed(file, bytes);
  unflushed_.emplace_back(std::move(staged), fd);
  entries_.push_back(std::move(entry));
}

void FileTransaction::removeAfter(const fs::path& file, std::string_view currentBytes) {
  entries_.push_back(
      {file.filename().string(), currentBytes.size(), journalChecksum(currentBytes), true});
}

void FileTransaction::commit() {
  // Every new version is on the disk before the journal names it. The files
  // are flushed in the order their writeback was started.
  std::reverse(unflushed_.begin(), unflushed_.end());
  while (!unflushed_.empty()) {
    const auto [file, fd] = unflushed_.back();
    unflushed_.pop_back();
    flushTemporaryFile(file, fd);
  }
  journalWritten_ = true;
  try {
    writeFileAtomically(journal_, encodeJournal(entries_));
  } catch (const FileError&) {
    // The journal may be in place while its folder could not be synced: the
    // step is abandoned, so it must not be finished later.
    ::unlink(journal_.c_str());
    journalWritten_ = false;
    throw;
  }
  apply(folder_, entries_, false);
  committed_ = true;
  // A journal that outlives its step is harmless: its temporary files are
  // gone, and later files holding other bytes do not match its checksums.
  ::unlink(journal_.c_str());
}

bool finishInterruptedTransaction(const fs::path& journal, std::uint64_t largestFile) {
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
  const auto withinBound = [largestFile](const JournalEntry& entry) {
    return entry.size <= largestFile;
  };
  if (readable && decodeJournal(text, entries) &&
      std::all_of(entries.begin(), entries.end(), withinBound)) {
    apply(journal.parent_path(), entries, true);
  }
  ::unlink(journal.c_str());
  return true;
}

}  // namespace common
