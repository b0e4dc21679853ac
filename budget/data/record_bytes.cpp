#include "budget/data/record_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace budget::record_bytes {

void putText(Bytes record, std::size_t offset, std::size_t n, std::string_view text) {
  const std::size_t length = std::min(text.size(), n);
  record[offset] = static_cast<std::uint8_t>(length);
  std::memcpy(record.data() + offset + 1, text.data(), length);
}

void putDouble(Bytes record, std::size_t offset, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(record.data() + offset, &bits, sizeof bits);
  } else {
    for (std::size_t i = 0; i < 8; ++i, bits >>= 8) {
      record[offset + i] = static_cast<std::uint8_t>(bits & 0xFF);
    }
  }
}

FieldCopy::FieldCopy(ConstBytes record, std::size_t offset, std::size_t n) : n_(n) {
  std::memcpy(bytes_.data(), record.data() + offset, n + 1);
}

std::string_view FieldCopy::text() const {
  const std::size_t length = std::min<std::size_t>(bytes_[0], n_);
  return {reinterpret_cast<const char*>(bytes_.data() + 1), length};
}

}  // namespace budget::record_bytes

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace budget::record_bytes {

bool readRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const auto size = std::min<std::uintmax_t>(std::filesystem::file_size(path, error), maxBytes);
  if (error) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Read at most what the size promised; a file that shrank meanwhile gives
  // the bytes actually read.
  bytes.resize(static_cast<std::size_t>(size));
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace budget::record_bytes

namespace budget::record_bytes {
namespace {

FileRead failedRead(int error) {
  return {false, error == ENOENT || error == ENOTDIR, std::strerror(error)};
}

}  // namespace

FileRead readLimitedFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  // Not blocking on a named pipe chosen by mistake.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failedRead(errno);
  struct stat status {};
  int error = ::fstat(fd, &status) != 0 ? errno : (S_ISREG(status.st_mode) ? 0 : EISDIR);
  if (error == 0) {
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(status.st_size), maxBytes));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
  }
  ::close(fd);
  if (error != 0) {
    bytes.clear();
    return failedRead(error);
  }
  return {true, false, {}};
}

}  // namespace budget::record_bytes
