#pragma once
// The one-level undo: a copy of one ledger taken before a change, which the
// undo command exchanges with the live ledger, so the same command then
// brings the change back.

#include <optional>
#include <string>
#include <vector>

#include "budget/data/database.h"

namespace budget {

class UndoBuffer {
 public:
  // Copies kind's ledger; the undo command becomes enabled as "&Cofnij".
  void take(LedgerKind kind, const Ledger& ledger);

  // Exchanges the snapshot with its live ledger and flips the caption;
  // the ledger exchanged, or nothing while the command is disabled.
  std::optional<LedgerKind> toggle(PeriodData& period);

  // Forgets the snapshot and disables the command (database opened or
  // closed, another period loaded), so it never reaches another period.
  void clear();

  bool enabled() const { return enabled_; }
  // "&Cofnij" or "&Ponów" (Windows-1250).
  std::string caption() const;
  std::optional<LedgerKind> kind() const { return kind_; }

 private:
  std::optional<LedgerKind> kind_;
  std::vector<LedgerEntry> rows_;
  bool enabled_ = false;
  bool redo_ = false;
};

}  // namespace budget
