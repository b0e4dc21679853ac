/*
 * Keeps one copy of a ledger's rows that toggle swaps with the same ledger of the given period, so
 * repeated toggles alternate between undo and redo. take arms it, clear disarms it, and redo_ only
 * picks the caption.
 */
#include "budget/ledgers/undo_buffer.h"

#include "common/cp1250.h"

namespace budget {

void UndoBuffer::take(LedgerKind kind, const Ledger& ledger) {
  kind_ = kind;
  rows_.assign(ledger.begin(), ledger.end());
  enabled_ = true;
  redo_ = false;
}

std::optional<LedgerKind> UndoBuffer::toggle(PeriodData& period) {
  if (!enabled_) return std::nullopt;
  redo_ = !redo_;
  if (!kind_) return std::nullopt;
  Ledger& ledger = period.ledger(*kind_);
  // The live rows are copied out before the ledger is cleared, because that copy becomes the next
  // snapshot.
  std::vector<LedgerEntry> live(ledger.begin(), ledger.end());
  ledger.clear();
  for (const LedgerEntry& entry : rows_) ledger.append(entry);
  rows_ = std::move(live);
  return kind_;
}

void UndoBuffer::clear() {
  kind_.reset();
  rows_.clear();
  rows_.shrink_to_fit();
  enabled_ = false;
  redo_ = false;
}

std::string UndoBuffer::caption() const {
  return redo_ ? common::cp("&Ponów") : std::string("&Cofnij");
}

}  // namespace budget
