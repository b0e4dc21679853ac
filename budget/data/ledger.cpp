#include "budget/data/ledger.h"

#include <algorithm>

namespace budget {

bool Ledger::append(const LedgerEntry& entry) {
  if (full()) return false;
  rows_[static_cast<std::size_t>(count_++)] = entry;
  return true;
}

LedgerEntry* Ledger::appendUnset() {
  if (full()) return nullptr;
  return &rows_[static_cast<std::size_t>(count_++)];
}

bool Ledger::insert(int index, const LedgerEntry& entry) {
  if (full() || index < 0 || index > count_) return false;
  std::move_backward(begin() + index, end(), end() + 1);
  rows_[static_cast<std::size_t>(index)] = entry;
  ++count_;
  return true;
}

void Ledger::erase(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, count_ - 1);
  if (first > last) return;
  std::move(begin() + last + 1, end(), begin() + first);
  count_ -= last - first + 1;
}

}  // namespace budget
