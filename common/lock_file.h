#pragma once
// A lock file beside something only one running copy of the program may use
// at a time. The file holds the process id and the host name of its holder;
// the holder also keeps an advisory lock on it, which the system drops when
// the holder ends in any way, so a lock left behind by a crashed run is
// recognised and taken over.

#include <filesystem>
#include <optional>
#include <string>

namespace common {

class LockFile {
 public:
  // Takes the lock. Empty when another running copy holds it, and when
  // anything else stands at the path (a folder, a link, a file this user
  // cannot open): such a thing could not keep a second copy out. Where the
  // path is free but no lock file can be made (a read-only folder) the
  // result holds nothing: a copy that cannot write there cannot overwrite
  // another's work either.
  static std::optional<LockFile> acquire(const std::filesystem::path& path);

  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  // Removes the lock file.
  ~LockFile();

  const std::filesystem::path& path() const { return path_; }
  // False for a lock that could not be made (see acquire).
  bool held() const { return fd_ >= 0; }

 private:
  LockFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  void release();

  std::filesystem::path path_;
  int fd_ = -1;
};

// "<process id> <host name>", the text a lock file holds.
std::string lockOwnerText();

}  // namespace common
