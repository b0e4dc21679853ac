#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/cp1250.h"

namespace common {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, int error) {
  throw FileError(cp("Nie można zapisać pliku ") + file.string() + " (" + std::strerror(error) + ")");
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

}  // namespace

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::string temp = file.string() + ".tmpXXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) fail(file, errno);
  // mkstemp creates the file private to the user; give it the usual rights.
  ::fchmod(fd, 0644);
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
