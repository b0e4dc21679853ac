#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "common/cp1250.h"

namespace common {
namespace {

// The path and the system's error text are UTF-8; the message is Windows-1250.
[[noreturn]] void fail(const std::filesystem::path& file, int error) {
  throw FileError(
      cp("Nie można zapisać pliku " + file.string() + " (" + std::strerror(error) + ")"));
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new temporary file next to the target. The kernel gives it the
// rights of any new file (0666 less the umask); a file being replaced passes
// its own rights on, so a file the user made private stays private.
int createTemporary(const std::filesystem::path& file, std::string& temp) {
  std::random_device random;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = file.string() + ".tmp" + std::to_string(random());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  struct stat existing {};
  if (fd >= 0 && ::stat(file.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
  return fd;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::string temp;
  const int fd = createTemporary(file, temp);
  if (fd < 0) fail(file, errno);
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !ok) {
    ::unlink(temp.c_str());
    fail(file, ok ? errno : error);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temp.c_str());
    fail(file, renameError);
  }
}

std::string readWholeFile(const std::filesystem::path& file, bool* ok) {
  std::ifstream in(file, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  if (!in) return {};
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (ok) *ok = !in.bad();
  return bytes;
}

}  // namespace common
