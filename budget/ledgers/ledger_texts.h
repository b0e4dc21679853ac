#pragma once
// The fixed texts of the ledger grids and flows, and the text of each grid
// cell. Every text is Windows-1250.

#include <string>

#include "budget/data/ledger.h"
#include "budget/data/names.h"

namespace budget {

inline constexpr int kLedgerColumnCount = 4;

// The title of a grid column (0..3).
std::string columnTitle(LedgerKind kind, int column);

// The text of one cell of a data row: the date as stored, the amount as
// "0.00", the name of the code (none for income), the description.
std::string cellText(const GroupNames& names, LedgerKind kind, const LedgerEntry& entry, int column,
                     char decimalSeparator);

// The message shown when an edit finds kind's ledger empty.
std::string emptyLedgerMessage(LedgerKind kind);

// The message shown when an addition finds kind's ledger full.
std::string fullLedgerMessage(LedgerKind kind);

// The short name of a ledger's tab ("Rozchód", "ROR 2", ...).
std::string ledgerTabName(LedgerKind kind);

// Captions of the information dialogs for an empty and a full ledger.
std::string emptyLedgerCaption();
std::string fullLedgerCaption();

}  // namespace budget
