#pragma once
// Crash-safe file writing: the new contents go to a temporary file beside
// the target (its name is the target's followed by ".tmp", so the next write
// of the same file reuses it), which is flushed and then renamed over the old
// file; the folder is synced after the rename. A write that fails (disk full,
// read-only folder) leaves the previous file intact.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// A file could not be read or written. what() is Windows-1250 text that the
// program-wide error handler shows after its own prefix.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The temporary file that every write of the file goes through.
std::filesystem::path temporaryPathOf(const std::filesystem::path& file);

// Writes the bytes to the file's temporary file and flushes them to the disk;
// the file itself is not touched. The temporary file takes the rights of the
// file it will replace. Throws FileError (naming the file) and removes the
// temporary file on failure.
void writeTemporaryFile(const std::filesystem::path& file, std::string_view bytes);

// writeTemporaryFile in two halves, for writers of several files: the first
// writes the bytes and only starts their way to the disk, returning the open
// temporary file; the second waits until they are on the disk and closes it.
// Flushing a batch of files this way waits for the disk about once instead
// of once per file. Both throw FileError (naming the file) and remove the
// temporary file on failure; the second closes the descriptor whatever
// happens.
int writeTemporaryFileUnflushed(const std::filesystem::path& file, std::string_view bytes);
void flushTemporaryFile(const std::filesystem::path& file, int fd);

// Renames the file's temporary file over the file; throws FileError.
void replaceWithTemporary(const std::filesystem::path& file);

// Flushes the folder's entries (new names, removed names) to the disk.
// Throws FileError.
void syncFolder(const std::filesystem::path& folder);

// Replaces (or creates) the file with the given bytes; throws FileError.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Reads the whole file; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file, bool* ok = nullptr);

// The error text for a file that could not be written, with the system's
// reason (Windows-1250).
FileError writeError(const std::filesystem::path& file, int error);

}  // namespace common
