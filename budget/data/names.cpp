/*
 * Maps the numeric codes stored with rows to names and list positions. Expense groups use codes
 * 1..30 and 32..61, and 31 is reserved for the planned-only done group, so list positions skip
 * over it. Debt kinds and bank operations come from fixed 1-based tables. Polish names pass
 * through common::cp to become stored text.
 */
#include "budget/data/names.h"

#include <string_view>

#include "common/cp1250.h"

namespace budget {
namespace {

constexpr std::array<std::string_view, 15> kNamedDefaults = {
    "ŻYWNOŚĆ   ", "ODZIEŻ    ", "KOSMETYKI ", "CZYNSZ    ", "PRĄD      ",
    "TELEFON   ", "TV/RTV    ", "NAUKA     ", "KULTURA   ", "ROZRYWKA  ",
    "KOM.MIEJ. ", "SAMOCHÓD  ", "PRASA     ", "REKREACJA ", "SANITARNE ",
};

constexpr std::array<std::string_view, kDebtKindCount> kDebtKinds = {
    "DŁUG      ",
    "POŻYCZKA  ",
    "ODDANY    ",
    "ODEBRANA  ",
};

constexpr std::array<std::string_view, kBankOperationCount> kBankOperations = {
    "ZASILENIE ", "OBCIĄŻENIE", "OPŁATY    ", "PROWIZJE  ", "%% WINIEN ", "%% MA     ",
};

template <std::size_t N>
GroupName lookup(const std::array<std::string_view, N>& table, std::uint8_t code) {
  // Codes are 1-based, so code 0 and any code above the table size give an empty name.
  if (code < 1 || code > N) return {};
  return GroupName(common::cp(table[code - 1]));
}

}  // namespace

std::uint8_t groupCodeFromIndex(int position) {
  // Position 29 gives code 30 and position 30 gives 32, so no list position ever yields 31.
  return static_cast<std::uint8_t>(position < 30 ? position + 1 : position + 2);
}

std::optional<int> groupIndexFromCode(std::uint8_t code) {
  if (code >= 1 && code <= 30) return code - 1;
  if (code >= 32 && code <= 61) return code - 2;
  return std::nullopt;
}

GroupName defaultGroupName(std::uint8_t code) {
  if (code >= 1 && code <= 15) return GroupName(common::cp(kNamedDefaults[code - 1]));
  // Codes 16..30 become INNE1..INNE15, and codes 32..61 continue as INNE16..INNE45.
  if (code >= 16 && code <= 30) return GroupName("INNE" + std::to_string(code - 15));
  if (code >= 32 && code <= 61) return GroupName("INNE" + std::to_string(code - 16));
  return {};
}

void resetGroupNames(GroupNames& names) {
  for (std::uint8_t code = 1; code <= 30; ++code) names[code] = defaultGroupName(code);
  resetUpperGroupNames(names);
}

void resetUpperGroupNames(GroupNames& names) {
  for (std::uint8_t code = 32; code <= 61; ++code) names[code] = defaultGroupName(code);
}

GroupName doneGroupName() { return GroupName("DOKONANE  "); }

GroupName debtKindName(std::uint8_t code) { return lookup(kDebtKinds, code); }

GroupName bankOperationName(std::uint8_t code) { return lookup(kBankOperations, code); }

GroupName groupName(const GroupNames& names, std::uint8_t code) {
  // Any code below 62 is returned as stored, including 0 and 31.
  return code < names.size() ? names[code] : GroupName{};
}

}  // namespace budget
