#pragma once
// Several files of one folder replaced as one step, so that a crash or a
// power loss leaves either all old or all new versions.
//
// Each new file is first written in full to its temporary file (the name
// every write of that file uses, see atomic_file.h). At the commit all of
// them are flushed together (waiting for the disk once, not once per file);
// only then is a journal naming the files, with the size and a checksum of
// each new version, written crash-safely: from then on the step counts as
// done.
// The temporary files are renamed over the files, the folder is synced and
// the journal removed. A crash before the journal exists leaves the old files
// and stray temporary files that the next write reuses; a crash after it is
// finished by finishInterruptedTransaction(), which the owner of the files
// calls before it reads them (while it alone uses them).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// How an entry's checksum was taken. Journals written by earlier versions
// of the program, which a crash may have left behind, hold byte-wise ones.
enum class ChecksumMethod : std::uint8_t { Words, Bytes };

// One journal entry: a file name in the folder, and what its temporary file
// must hold to be the new version; or, for a removal, what the file must
// still hold to be removed.
struct JournalEntry {
  std::string name;
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
  bool removal = false;
  ChecksumMethod method = ChecksumMethod::Words;
};

class FileTransaction {
 public:
  // The journal lives in the folder of the files the transaction replaces.
  explicit FileTransaction(std::filesystem::path journal);
  // Removes the temporary files of a transaction that was never committed.
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // Writes the new version of a file of the journal's folder to its
  // temporary file (flushed at the commit). Throws FileError; nothing is
  // replaced then.
  void stage(const std::filesystem::path& file, std::string_view bytes);
  // Removes the file, holding these bytes now, once the staged files are in
  // place (a file that holds other bytes by then is left alone).
  void removeAfter(const std::filesystem::path& file, std::string_view currentBytes);
  // Flushes the staged files, then replaces them. Throws FileError: before
  // the journal is written nothing has changed; after it, the next
  // finishInterruptedTransaction() completes the step.
  void commit();

 private:
  std::filesystem::path folder_;
  std::filesystem::path journal_;
  std::vector<JournalEntry> entries_;
  // Staged files written but not yet flushed, with their open descriptors.
  std::vector<std::pair<std::filesystem::path, int>> unflushed_;
  bool journalWritten_ = false;
  bool committed_ = false;
};


// The journal's text, and its reading; a journal that is incomplete or
// malformed (or names a file outside its folder) reads as nothing.
std::string encodeJournal(const std::vector<JournalEntry>& entries);
bool decodeJournal(std::string_view text, std::vector<JournalEntry>& entries);

// The checksum the journal keeps of each new version: by default one taken
// over 64-bit words in four lanes (fast enough for a copy of hundreds of
// megabytes), or the byte-wise 64-bit FNV-1a of earlier journals.
std::uint64_t journalChecksum(std::string_view bytes,
                              ChecksumMethod method = ChecksumMethod::Words);

// The largest file a journal may name unless its owner gives a closer bound.
inline constexpr std::uint64_t kDefaultLargestJournalFile = std::uint64_t{64} << 20;

// Completes the transaction whose journal is there: each temporary file that
// still holds the new version it names is renamed over its file. Removes the
// journal. True when a journal was found. A journal naming a file larger than
// `largestFile` (the most its owner ever writes) is dropped unread, leaving
// the old files: checking it would mean reading whatever size it claims.
// Throws FileError when a file cannot be replaced (the journal then stays for
// the next attempt).
bool finishInterruptedTransaction(const std::filesystem::path& journal,
                                  std::uint64_t largestFile = kDefaultLargestJournalFile);

}  // namespace common
