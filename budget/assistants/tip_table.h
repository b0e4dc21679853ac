#pragma once
// The tips of the "Porada dnia" window: read once from the tips file, drawn
// at random, never the one shown last.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace budget {

inline constexpr int kMaxTips = 300;
inline constexpr const char* kTipsFileName = "porady.dat";

// The window's own tip, shown until one from the file replaces it
// (Windows-1250).
std::string builtInTip();

class TipTable {
 public:
  // The seed of the draws; a clock-based one in the program.
  explicit TipTable(std::uint32_t seed = defaultSeed());

  // Reads the tips file line by line: one tip per line (CR LF or LF), an
  // empty line too. Lines after the 300th are ignored; a missing or
  // unreadable file leaves the tips read so far. Forgets the tip shown last.
  void load(const std::filesystem::path& file);
  // The same from the file's bytes.
  void loadText(std::string_view bytes);

  int count() const { return static_cast<int>(tips_.size()); }
  // The number (1..count) of the tip shown last; -1 before the first.
  int lastShown() const { return lastShown_; }

  // A tip drawn uniformly from all but the one shown last, now the last
  // shown; nothing when fewer than two tips were read (the window keeps
  // its text).
  std::optional<std::string> pickNext();

  static std::uint32_t defaultSeed();

 private:
  std::vector<std::string> tips_;
  int lastShown_ = -1;
  std::mt19937 random_;
};

}  // namespace budget
