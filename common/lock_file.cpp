#include "common/lock_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <utility>

namespace common {
namespace {

std::string hostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return name;
}

std::string readOwner(int fd) {
  char text[512];
  const ssize_t n = ::pread(fd, text, sizeof text, 0);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

// For file systems without advisory locks: the holder is judged by the
// process id, when it ran on this host; a lock from another host is kept.
bool ownerStillRuns(const std::string& owner) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(owner.data(), owner.data() + owner.size(), pid);
  if (error != std::errc() || pid <= 0 || end == owner.data() + owner.size()) return false;
  std::string host(end + 1, owner.data() + owner.size());
  while (!host.empty() && (host.back() == '\n' || host.back() == '\r')) host.pop_back();
  if (host != hostName()) return true;
  if (pid == ::getpid()) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The file we locked must still be the one at the path: a holder that just
// released it removed the name, and a newcomer may have made a new file.
bool stillAtPath(int fd, const std::filesystem::path& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Nothing at all at the path (not even a dangling link): the folder itself
// has no room for a lock.
bool nothingAt(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool isRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::string lockOwnerText() { return std::to_string(::getpid()) + " " + hostName() + "\n"; }

std::optional<LockFile> LockFile::acquire(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    // O_NONBLOCK keeps a FIFO placed there from holding the open forever.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
      // Something we cannot open in the lock's place (a folder, a link, a
      // file of another user) would otherwise let two copies in at once.
      if (nothingAt(path)) return LockFile(path, -1);
      return std::nullopt;
    }
    if (!isRegularFile(fd)) {
      ::close(fd);
      return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool busy = errno == EWOULDBLOCK || ownerStillRuns(readOwner(fd));
      if (busy) {
        ::close(fd);
        return std::nullopt;
      }
    }
    if (!stillAtPath(fd, path)) {
      ::close(fd);
      continue;
    }
    const std::string owner = lockOwnerText();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, owner.data(), owner.size(), 0) < 0) {
      // The lock is held all the same; only the note of who holds it is missing.
    }
    return LockFile(path, fd);
  }
  return std::nullopt;
}

LockFile::LockFile(LockFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    release();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockFile::~LockFile() { release(); }

void LockFile::release() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace common
