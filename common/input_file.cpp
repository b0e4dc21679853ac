/*
 * Keeps one read-only descriptor for the object's life: the constructor opens it, regularFileSize
 * and read record any failure in error_, and the destructor closes it.
 */
#include "common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace common {

InputFile::InputFile(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  if (fd_ < 0) error_ = errno;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::regularFileSize(std::size_t& size) {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    error_ = errno;
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error_ = EISDIR;
    return false;
  }
  size = static_cast<std::size_t>(status.st_size);
  return true;
}

bool InputFile::read(void* into, std::size_t size, std::size_t& done) {
  done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd_, static_cast<char*>(into) + done, size - done);
    // A signal that interrupted the call is not a failure; the same remainder is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      return false;
    }
    // End of file: the call still succeeds, with done below size.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace common
