#pragma once
// Crash-safe file writing: the new contents go to a temporary file in the
// same folder, which is flushed and then renamed over the old file. A write
// that fails (disk full, read-only folder) leaves the previous file intact.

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

// Replaces (or creates) the file with the given bytes; throws FileError.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Reads the whole file; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file, bool* ok = nullptr);

}  // namespace common
