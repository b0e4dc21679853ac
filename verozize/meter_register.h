#pragma once
// The whole meter register in memory: 50 meter kinds and 1000 reading slots,
// with the operations that change it. Slots 1..count() hold the readings in
// the order the user sees them; every slot after them is empty (kind 0, no
// date, value 0).

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "verozize/meter_records.h"

namespace verozize {

inline constexpr int kKindCount = 50;
// Only kinds 1..30 are shown, edited and offered; 31..50 live in the file.
inline constexpr int kShownKinds = 30;
inline constexpr int kReadingSlots = 1000;

// A counter state typed by the user could not be converted (an empty text).
// what() is Windows-1250 text for the program's error handler.
class MeterValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MeterRegister {
 public:
  // Default kinds and no readings.
  MeterRegister();

  // Kind k (1..50) and reading slot i (1..1000).
  const MeterKind& kind(int k) const { return kinds_.at(static_cast<std::size_t>(k - 1)); }
  MeterKind& kind(int k) { return kinds_.at(static_cast<std::size_t>(k - 1)); }
  const MeterReading& reading(int i) const { return slots_.at(static_cast<std::size_t>(i - 1)); }
  MeterReading& reading(int i) { return slots_.at(static_cast<std::size_t>(i - 1)); }
  int count() const { return count_; }
  bool full() const { return count_ >= kReadingSlots; }

  // The count: the number of leading slots whose date is not empty.
  void RecountReadings();
  // Default names and zero prices in all 50 kinds; reserved bytes kept.
  void RestoreDefaultMeterKinds();
  // Stores a reading in the next slot; false (nothing changed) when all
  // 1000 slots are taken.
  bool AddReading(int kind, std::string_view date, double value);
  // Replaces the three fields of slot i (1..count()).
  void UpdateReading(int i, int kind, std::string_view date, double value);
  // Removes slots first..last (1 <= first <= last <= count()); the readings
  // after them move up in unchanged order.
  void DeleteReadings(int first, int last);
  // No readings, default kinds.
  void ClearMeterRegister();
  // Kind 0, empty date and value 0 in every slot after the readings.
  void CompactMeterRegister();
  // Groups the readings by kind 1..30 and, within a kind, by ascending date.
  // Readings of any other kind (only a damaged file holds them) follow in
  // their old order.
  void SortMeterRegister();

 private:
  std::array<MeterKind, kKindCount> kinds_;
  std::array<MeterReading, kReadingSlots> slots_;
  int count_ = 0;
};

// The default name of kind k (Windows-1250).
std::string defaultKindName(int k);

// Reads a typed counter state, with "." or "," as the decimal mark: digits,
// then at most two decimals (further ones dropped, not rounded). A sign, a
// blank or a letter gives 0. An empty text throws MeterValueError.
double ParseMeterValue(std::string_view text);

// The text of the value field as ParseMeterValue is given it: the blanks
// between digit groups dropped ("15 020,5" is "15020,5"); an empty or blank
// text stays empty (the reading editor refuses it first). Nothing for a text that
// cannot be read as a counter state (a sign, a letter, a second separator,
// too many digits), which the field refuses rather than store 0.
std::optional<std::string> meterValueFromField(std::string_view typed);

// 0 when a is earlier than b, 1 when the same day, 2 when later, 6 when
// either date cannot be read (digits at positions 1-2, 4-5, 7-10).
int CompareMeterDates(std::string_view a, std::string_view b);

// The exchange sort of the register and the analysis: for i < j, entries i
// and j change places when date i is later than date j.
template <typename Entries, typename DateOf>
void exchangeSortByDate(Entries& entries, DateOf dateOf) {
  const std::size_t m = entries.size();
  for (std::size_t i = 0; i + 1 < m; ++i) {
    for (std::size_t j = i + 1; j < m; ++j) {
      if (CompareMeterDates(dateOf(entries[i]), dateOf(entries[j])) == 2) {
        std::swap(entries[i], entries[j]);
      }
    }
  }
}

}  // namespace verozize
