#include "common/polish_case.h"

#include <cstdint>

namespace common {
namespace {

struct CasePair {
  std::uint8_t small;
  std::uint8_t capital;
};

constexpr CasePair kPolishPairs[] = {
    {185, 165}, {234, 202}, {179, 163}, {241, 209}, {243, 211}, {156, 140}, {159, 143}, {191, 175},
};

char toCapital(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 'a' + 'A');
  for (const CasePair& pair : kPolishPairs) {
    if (pair.small == byte) return static_cast<char>(pair.capital);
  }
  return c;
}

}  // namespace

std::string upperPolish(std::string_view cp1250) {
  std::string result(cp1250);
  for (char& c : result) c = toCapital(c);
  return result;
}

}  // namespace common
