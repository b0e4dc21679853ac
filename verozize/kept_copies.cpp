/*
 * Keeps up to kKeptCopies backups of a register file beside it. keepCopyOf first compares the file
 * with the newest backup through sameBytes and stops there when they match. Otherwise it writes a
 * fresh copy under a temporary name and shifts the older backups one number down. It then moves
 * the fresh copy into the newest slot. Any filesystem error ends in failCopy, which throws
 * common::FileError.
 */
#include "verozize/kept_copies.h"

#include <array>
#include <fstream>
#include <string>

#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace verozize {
namespace {

namespace fs = std::filesystem;

// Compares in pieces: a damaged file may be of any size.
bool sameBytes(const fs::path& a, const fs::path& b) {
  // Sizes are compared first. Any error, such as a newest backup that does not exist yet, counts
  // as different, so a copy is made.
  std::error_code error;
  const auto sizeA = fs::file_size(a, error);
  if (error) return false;
  const auto sizeB = fs::file_size(b, error);
  if (error || sizeA != sizeB) return false;
  std::ifstream inA(a, std::ios::binary);
  std::ifstream inB(b, std::ios::binary);
  std::array<char, 64 * 1024> pieceA{};
  std::array<char, 64 * 1024> pieceB{};
  // Reads 64 KiB pieces. A short read at end of file sets failbit as well as eofbit, which ends
  // the loop.
  while (inA && inB) {
    inA.read(pieceA.data(), pieceA.size());
    inB.read(pieceB.data(), pieceB.size());
    // Unequal counts can only mean that one file ended before the other.
    if (inA.gcount() != inB.gcount()) return false;
    if (!std::equal(pieceA.begin(), pieceA.begin() + inA.gcount(), pieceB.begin())) return false;
  }
  // Equal only when both streams reached end of file; a read that stopped on an error without eof
  // gives false.
  return inA.eof() && inB.eof();
}

[[noreturn]] void failCopy(const fs::path& file, const std::error_code& error) {
  throw common::FileError(
      common::cp("Nie można zachować kopii pliku " + file.string() + " (" + error.message() + ")"));
}

}  // namespace

// Copy 1 has no number, e.g. "dane.edt.bak"; n = 3 gives "dane.edt.bak3".
fs::path keptCopyPath(const fs::path& file, int n) {
  std::string name = file.string() + kKeptCopySuffix;
  if (n > 1) name += std::to_string(n);
  return name;
}

fs::path keepCopyOf(const fs::path& file) {
  const fs::path newest = keptCopyPath(file, 1);
  if (sameBytes(file, newest)) return newest;
  // The copy is made first under its own temporary name, so that a copy
  // that fails (a full disk) leaves the earlier copies where they were.
  const fs::path fresh = common::temporaryPathOf(newest);
  std::error_code error;
  // overwrite_existing lets a file already at the temporary path be replaced instead of failing
  // the copy.
  fs::copy_file(file, fresh, fs::copy_options::overwrite_existing, error);
  if (error) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    failCopy(file, error);
  }
  // Shifts from the oldest end (4→5, then 3→4, …), so each rename targets a slot already emptied.
  // Renaming onto an existing .bak5 replaces it, which is how the oldest copy is dropped.
  for (int n = kKeptCopies - 1; n >= 1; --n) {
    const fs::path older = keptCopyPath(file, n);
    if (fs::exists(older, error)) fs::rename(older, keptCopyPath(file, n + 1), error);
    if (error) {
      std::error_code ignored;
      fs::remove(fresh, ignored);
      failCopy(file, error);
    }
  }
  // Slot 1 is free here, because its former content moved to slot 2 in the loop.
  fs::rename(fresh, newest, error);
  if (error) failCopy(file, error);
  return newest;
}

}  // namespace verozize
