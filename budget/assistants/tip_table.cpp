/*
 * Splits the tips file into up to 300 line-based tips and draws them at random, seeded from the
 * clocks, never repeating the tip shown last.
 */
#include "budget/assistants/tip_table.h"

#include <chrono>

#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {

std::string builtInTip() {
  return common::cp(
      "Możesz przewidzieć przyszłe wydatki wykorzystując do tego celu funkcję 'Prognoza'. "
      "Dzięki niej dowiesz się ile pieniędzy wydasz na poszczególne grupy wydatków");
}

TipTable::TipTable(std::uint32_t seed) : random_(seed) {}

std::uint32_t TipTable::defaultSeed() {
  // Mixes the two clock counts with XOR and keeps the low 32 bits.
  return static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^
      std::chrono::system_clock::now().time_since_epoch().count());
}

void TipTable::load(const std::filesystem::path& file) {
  // The tips file is a few kilobytes; anything far larger is not ours.
  constexpr std::uintmax_t kMaxFileSize = 1 << 20;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileSize) {
    loadText({});
    return;
  }
  loadText(common::readWholeFile(file));
}

void TipTable::loadText(std::string_view bytes) {
  tips_.clear();
  lastShown_ = -1;
  std::size_t start = 0;
  // A final newline ends the loop without adding a tip, because start then equals the size:
  // "a\nb\n" gives two tips. An empty line in the middle does yield an empty tip.
  while (start < bytes.size() && count() < kMaxTips) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    tips_.emplace_back(line);
    start = end + 1;
  }
}

std::optional<std::string> TipTable::pickNext() {
  // With a single tip, the redraw loop below could never end once that tip had been shown.
  if (count() < 2) return std::nullopt;
  std::uniform_int_distribution<int> draw(1, count());
  // Numbers run from 1 to count, and a draw equal to the last one shown is redrawn. With 3 tips
  // and the last shown being 2, only 1 or 3 is returned.
  int number = draw(random_);
  while (number == lastShown_) number = draw(random_);
  lastShown_ = number;
  return tips_[static_cast<std::size_t>(number - 1)];
}

}  // namespace budget
