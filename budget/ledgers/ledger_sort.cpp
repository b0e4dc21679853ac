#include "budget/ledgers/ledger_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/date_text.h"

namespace budget {
namespace {

// Each row's key is read once. The exchange sort then runs over small packed
// values (the key's rank above, the row's place below), so its n(n-1)/2
// steps are a compare and two moves each; the rows move once at the end.
constexpr int kPlaceBits = 16;
static_assert(kLedgerCapacity < (1 << kPlaceBits));

std::optional<double> sortKey(const LedgerEntry& row, SortKey key) {
  switch (key) {
    case SortKey::Date: {
      const auto date = common::splitDateText(row.date.view());
      if (!date) return std::nullopt;  // never exchanged with anything
      return double(date->year) * 10000.0 + date->month * 100 + date->day;
    }
    case SortKey::Amount:
      if (std::isnan(row.amount)) return std::nullopt;  // compares false with everything
      return row.amount;
    case SortKey::Code:
      return double(row.code);
  }
  return std::nullopt;
}

// The plain exchange sort; a pair is exchanged when the rank held at i is
// above the rank at j. The value at i is kept in a register during a pass.
void exchangeSort(std::vector<std::uint32_t>& packed) {
  const std::size_t n = packed.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::uint32_t held = packed[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::uint32_t other = packed[j];
      const bool exchange = (held >> kPlaceBits) > (other >> kPlaceBits);
      packed[j] = exchange ? held : other;
      held = exchange ? other : held;
    }
    packed[i] = held;
  }
}

}  // namespace

std::optional<SortKey> sortKeyOfColumn(LedgerKind kind, int column) {
  switch (column) {
    case 0:
      return SortKey::Date;
    case 1:
      return SortKey::Amount;
    case 2:
      if (kind != LedgerKind::Przychod) return SortKey::Code;
      break;
    default:
      break;
  }
  return std::nullopt;
}

int sortVariant(const SortChoice& choice) {
  int variant = choice.ascending ? 3 : 0;
  if (choice.key == SortKey::Amount) variant += 1;
  if (choice.key == SortKey::Code) variant += 2;
  return variant;
}

void sortLedger(Ledger& ledger, int variant) {
  if (ledger.count() < 2 || variant < 0 || variant > 5) return;
  const SortKey key = static_cast<SortKey>(variant % 3);
  // Descending variants exchange when the earlier row is smaller: negated
  // keys turn that into the ascending test.
  const double sign = variant >= 3 ? 1.0 : -1.0;

  std::vector<int> places;  // rows whose key can be read, in ledger order
  std::vector<double> keys;
  for (int row = 0; row < ledger.count(); ++row) {
    if (const auto value = sortKey(ledger.row(row), key)) {
      places.push_back(row);
      keys.push_back(sign * *value);
    }
  }
  std::vector<double> distinct = keys;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  std::vector<std::uint32_t> packed(places.size());
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto rank =
        std::lower_bound(distinct.begin(), distinct.end(), keys[k]) - distinct.begin();
    packed[k] = static_cast<std::uint32_t>(rank) << kPlaceBits | static_cast<std::uint32_t>(k);
  }
  exchangeSort(packed);

  std::vector<LedgerEntry> moved;
  moved.reserve(places.size());
  for (const int row : places) moved.push_back(ledger.row(row));
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::uint32_t from = packed[k] & ((1u << kPlaceBits) - 1);
    ledger.row(places[k]) = moved[from];
  }
}

}  // namespace budget
