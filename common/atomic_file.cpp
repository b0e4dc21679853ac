#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/cp1250.h"
#include "common/input_file.h"

namespace common {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens the temporary file afresh. The kernel gives a new file the rights of
// any new file (0666 less the umask); a file being replaced passes its own
// rights on, so a file the user made private stays private. A symbolic link
// in the temporary file's place is not followed.
int openTemporary(const std::filesystem::path& file, const std::string& temp) {
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  struct stat existing {};
  if (fd >= 0 && ::stat(file.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
  return fd;
}

}  // namespace

FileError writeError(const std::filesystem::path& file, int error) {
  return FileError(cp("Nie można zapisać pliku " + file.string() + " (" + std::strerror(error) + ")"));
}

std::filesystem::path temporaryPathOf(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + ".tmp");
}

int writeTemporaryFileUnflushed(const std::filesystem::path& file, std::string_view bytes) {
  const std::string temp = temporaryPathOf(file).string();
  const int fd = openTemporary(file, temp);
  if (fd < 0) throw writeError(file, errno);
  if (!writeAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    throw writeError(file, error);
  }
  // Only a hint to start the writeback now, while the caller prepares the
  // next file; the flush reports any failure (this call never consumes it).
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  return fd;
}

void flushTemporaryFile(const std::filesystem::path& file, int fd) {
  const bool ok = ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !ok) {
    const int reported = ok ? errno : error;
    ::unlink(temporaryPathOf(file).c_str());
    throw writeError(file, reported);
  }
}

void writeTemporaryFile(const std::filesystem::path& file, std::string_view bytes) {
  flushTemporaryFile(file, writeTemporaryFileUnflushed(file, bytes));
}

void replaceWithTemporary(const std::filesystem::path& file) {
  const std::string temp = temporaryPathOf(file).string();
  if (::rename(temp.c_str(), file.c_str()) != 0) throw writeError(file, errno);
}

void syncFolder(const std::filesystem::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw writeError(folder, errno);
  // Some file systems cannot sync a folder at all; what they keep is theirs.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  const int error = errno;
  ::close(fd);
  if (!ok) throw writeError(folder, error);
}

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  writeTemporaryFile(file, bytes);
  try {
    replaceWithTemporary(file);
  } catch (const FileError&) {
    ::unlink(temporaryPathOf(file).c_str());
    throw;
  }
  syncFolder(file.parent_path());
}

std::string readWholeFile(const std::filesystem::path& file, bool* ok) {
  constexpr std::size_t kChunk = 64 * 1024;
  InputFile in(file);
  std::string bytes;
  std::size_t done = 0;
  bool read = in.isOpen();
  while (read) {
    bytes.resize(done + kChunk);
    std::size_t got = 0;
    read = in.read(bytes.data() + done, kChunk, got);
    done += got;
    if (got < kChunk) break;
  }
  bytes.resize(read ? done : 0);
  if (ok) *ok = read;
  return bytes;
}

}  // namespace common
