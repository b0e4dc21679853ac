#pragma once
// Expense groups, debt kinds and bank operations: codes, names and the
// positions of the codes in the group lists of the dialogs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bounded_text.h"

namespace budget {

using GroupName = common::BoundedText<10>;

inline constexpr int kGroupNameCount = 62;  // indexed by code 0..61
inline constexpr int kUserGroupCount = 60;  // codes 1..30 and 32..61
inline constexpr int kPlannedGroupCount = 61;
inline constexpr std::uint8_t kDoneGroupCode = 31;  // "DOKONANE", planned rows only
inline constexpr int kDebtKindCount = 4;
inline constexpr int kBankOperationCount = 6;

using GroupNames = std::array<GroupName, kGroupNameCount>;

struct ExpenseGroup {
  std::uint8_t code = 0;
  GroupName name;
};

enum class DebtKind : std::uint8_t { Dlug = 1, Pozyczka = 2, Oddany = 3, Odebrana = 4 };

enum class BankOperationKind : std::uint8_t {
  Zasilenie = 1,
  Obciazenie = 2,
  Oplaty = 3,
  Prowizje = 4,
  ProcentWinien = 5,
  ProcentMa = 6,
};

// Expense group lists (60 entries, no "DOKONANE"): position p <-> code.
std::uint8_t groupCodeFromIndex(int position);
std::optional<int> groupIndexFromCode(std::uint8_t code);

// Planned-expense group lists (61 entries, "DOKONANE" included).
inline std::uint8_t plannedGroupCodeFromIndex(int position) {
  return static_cast<std::uint8_t>(position + 1);
}
inline int plannedGroupIndexFromCode(std::uint8_t code) { return code - 1; }

// The default name of a user group code (1..30, 32..61), as Windows-1250 text.
GroupName defaultGroupName(std::uint8_t code);

// Sets codes 1..30 and 32..61 to their defaults; entries 0 and 31 stay.
void resetGroupNames(GroupNames& names);

// Codes 32..61 alone to their defaults (a header without bank records).
void resetUpperGroupNames(GroupNames& names);

// The fixed name of entry 31, "DOKONANE" padded to 10 characters.
GroupName doneGroupName();

// Fixed-width names of debt kinds and bank operations; code 1 is the first.
// Codes outside the tables give an empty name.
GroupName debtKindName(std::uint8_t code);
GroupName bankOperationName(std::uint8_t code);

// The name of a group code in the database's table; empty when out of range.
GroupName groupName(const GroupNames& names, std::uint8_t code);

}  // namespace budget
