#pragma once
// A file opened for reading with the system's calls. The C++ file streams
// would do, but the first of them sets up the library's locales, which costs
// every start of the program half a megabyte of memory and some time.

#include <cstddef>
#include <filesystem>

namespace common {

class InputFile {
 public:
  // Does not block on a named pipe chosen by mistake.
  explicit InputFile(const std::filesystem::path& file);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The system's error number of the last failure (opening or reading).
  int error() const { return error_; }
  // The size of a regular file; false (and error() EISDIR) for anything else.
  bool regularFileSize(std::size_t& size);
  // Reads up to size bytes, fewer only where the file ends; false on an error.
  bool read(void* into, std::size_t size, std::size_t& done);

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace common
