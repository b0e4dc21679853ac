/*
 * Implements the ledger's row table: one block of kLedgerCapacity rows, allocated without
 * construction on the first write and handed back by ReturnRoom. A copy fills its own block with
 * the source's live rows. A move hands the block over and leaves the source empty.
 */
#include "budget/data/ledger.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace budget {

// Rows come to life in the raw room as they are written.
static_assert(std::is_trivially_copyable_v<LedgerEntry> &&
              std::is_trivially_destructible_v<LedgerEntry>);

void Ledger::ReturnRoom::operator()(LedgerEntry* rows) const {
  std::allocator<LedgerEntry>().deallocate(rows, kLedgerCapacity);
}

LedgerEntry* Ledger::room() {
  if (!rows_) rows_.reset(std::allocator<LedgerEntry>().allocate(kLedgerCapacity));
  return rows_.get();
}

Ledger::Ledger(const Ledger& other) { *this = other; }

Ledger& Ledger::operator=(const Ledger& other) {
  if (this == &other) return *this;
  // An empty source allocates nothing, and a target that already has a block reuses it.
  if (other.count_ > 0) std::copy(other.begin(), other.end(), room());
  count_ = other.count_;
  return *this;
}

Ledger::Ledger(Ledger&& other) noexcept
    : rows_(std::move(other.rows_)), count_(std::exchange(other.count_, 0)) {}

Ledger& Ledger::operator=(Ledger&& other) noexcept {
  rows_ = std::move(other.rows_);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

bool Ledger::append(const LedgerEntry& entry) {
  if (full()) return false;
  room()[count_++] = entry;
  return true;
}

LedgerEntry* Ledger::appendUnset() {
  if (full()) return nullptr;
  return room() + count_++;
}

bool Ledger::insert(int index, const LedgerEntry& entry) {
  if (full() || index < 0 || index > count_) return false;
  LedgerEntry* rows = room();
  // Rows index..count_-1 move up one, starting from the end, to open the slot; when index ==
  // count_ this is an append.
  std::move_backward(rows + index, rows + count_, rows + count_ + 1);
  rows[index] = entry;
  ++count_;
  return true;
}

// Bounds outside the table are clamped: with 5 rows, erase(-2, 1) removes rows 0 and 1; with 3
// rows, erase(4, 9) changes nothing.
void Ledger::erase(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, count_ - 1);
  if (first > last) return;
  std::move(begin() + last + 1, end(), begin() + first);
  count_ -= last - first + 1;
}

}  // namespace budget
