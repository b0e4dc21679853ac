/*
 * Upper-cases Windows-1250 text through one 256-entry table built at compile time: every byte
 * first maps to itself, then ASCII letters to capitals, then each small byte of the pairs to its
 * capital.
 */
#include "common/polish_case.h"

#include <array>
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

// One lookup per byte: the search upper-cases every row text it examines.
constexpr std::array<char, 256> capitalTable() {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[std::size_t(byte)] = static_cast<char>(byte);
  for (int byte = 'a'; byte <= 'z'; ++byte) table[std::size_t(byte)] = char(byte - 'a' + 'A');
  for (const CasePair& pair : kPolishPairs) table[pair.small] = static_cast<char>(pair.capital);
  return table;
}

constexpr std::array<char, 256> kCapitals = capitalTable();

}  // namespace

std::string upperPolish(std::string_view cp1250) {
  std::string result(cp1250);
  // The byte is cast to unsigned first: a plain char above 127 may be negative and would index
  // outside the table.
  for (char& c : result) c = kCapitals[static_cast<std::uint8_t>(c)];
  return result;
}

}  // namespace common
