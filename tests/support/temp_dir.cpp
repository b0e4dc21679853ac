/*
 * Each TempDir creates its own folder under the system temp folder and deletes it with all its
 * contents when destroyed. readBytes and writeBytes move a whole file as raw bytes.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device random;
  // The random number in the name keeps the folders of different TempDir objects apart.
  path_ = std::filesystem::temp_directory_path() / ("grosiwo-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Owner rights are added back first, so a test that locked the folder does not block removal.
  // Errors go to ignored, so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  // trunc drops any earlier contents before the bytes are written.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
