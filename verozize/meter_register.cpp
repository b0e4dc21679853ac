/*
 * Implements the register's editing operations on its kind and slot arrays. The readings are kept
 * in slots 1..count, and the fields of every slot after them are cleared. Each operation that
 * shrinks or reorders the readings ends with CompactMeterRegister. The file also holds the
 * conversion of typed counter states and the default kind names.
 */
#include "verozize/meter_register.h"

#include <charconv>
#include <vector>

#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace verozize {
namespace {

constexpr int kNamedKinds = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string defaultKindName(int k) {
  static const char* const kNames[kNamedKinds] = {"Energia elektryczna", "Gaz", "Ciepła woda",
                                                  "Zimna woda"};
  if (k >= 1 && k <= kNamedKinds) return common::cp(kNames[k - 1]);
  // Kinds from 5 on are numbered from 1: kind 5 is "Inny 1", and kind 50 is "Inny 46".
  return "Inny " + std::to_string(k - kNamedKinds);
}

MeterRegister::MeterRegister() { RestoreDefaultMeterKinds(); }

void MeterRegister::RecountReadings() {
  count_ = 0;
  // Counting stops at the first empty date, so readings after a gap stay uncounted.
  while (count_ < kReadingSlots && !slots_[static_cast<std::size_t>(count_)].date().empty()) {
    ++count_;
  }
}

void MeterRegister::RestoreDefaultMeterKinds() {
  for (int k = 1; k <= kKindCount; ++k) {
    kind(k).setName(defaultKindName(k));
    kind(k).setPrice(0);
  }
}

bool MeterRegister::AddReading(int kindNumber, std::string_view date, double value) {
  if (full()) return false;
  // The count grows first, so the new reading goes into slot count(), using its 1-based number.
  ++count_;
  UpdateReading(count_, kindNumber, date, value);
  return true;
}

void MeterRegister::UpdateReading(int i, int kindNumber, std::string_view date, double value) {
  MeterReading& slot = reading(i);
  slot.setKind(kindNumber);
  slot.setDate(date);
  slot.setValue(value);
}

void MeterRegister::DeleteReadings(int first, int last) {
  if (first < 1 || last < first || last > count_) return;
  const auto begin = slots_.begin();
  // Whole slots move, reserved bytes with them.
  std::move(begin + last, begin + count_, begin + (first - 1));
  count_ -= last - first + 1;
  CompactMeterRegister();
}

void MeterRegister::ClearMeterRegister() {
  count_ = 0;
  CompactMeterRegister();
  RestoreDefaultMeterKinds();
}

void MeterRegister::CompactMeterRegister() {
  for (int i = count_ + 1; i <= kReadingSlots; ++i) {
    MeterReading& slot = reading(i);
    slot.setKind(0);
    slot.setDate({});
    slot.setValue(0.0);
  }
}

void MeterRegister::SortMeterRegister() {
  if (count_ < 2) return;
  const auto begin = slots_.begin();
  std::vector<MeterReading> sorted;
  sorted.reserve(static_cast<std::size_t>(count_));
  // Every reading is copied into exactly one group, so sorted holds count() slots and overwrites
  // only slots 1..count().
  for (int k = 1; k <= kShownKinds; ++k) {
    std::vector<MeterReading> work;
    for (auto it = begin; it != begin + count_; ++it) {
      if (it->kind() == k) work.push_back(*it);
    }
    exchangeSortByDate(work, [](const MeterReading& r) { return r.date(); });
    sorted.insert(sorted.end(), work.begin(), work.end());
  }
  for (auto it = begin; it != begin + count_; ++it) {
    if (it->kind() < 1 || it->kind() > kShownKinds) sorted.push_back(*it);
  }
  std::copy(sorted.begin(), sorted.end(), begin);
  CompactMeterRegister();
}

double ParseMeterValue(std::string_view text) {
  std::string collected;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      collected += c;
    } else if (c == '.' || c == ',') {
      collected += '.';
      // Only the two characters after the separator are examined, and non-digits among them are
      // skipped; "12,345" becomes "12.34".
      for (std::size_t j = i + 1; j < text.size() && j <= i + 2; ++j) {
        if (isDigit(text[j])) collected += text[j];
      }
      break;
    } else {
      // A sign, blank or letter before the separator gives 0 at once, without the exception.
      return 0.0;
    }
  }
  // from_chars, unlike strtod, does not depend on the process locale.
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(collected.data(), collected.data() + collected.size(), value);
  // Nothing parsable is left for an empty text or a lone separator, so both throw; "12." parses as
  // 12.
  if (error != std::errc() || end == collected.data()) {
    throw MeterValueError(common::cp("'" + common::cp1250ToUtf8(text) +
                                     "' nie jest poprawną wartością liczbową"));
  }
  return value;
}

int CompareMeterDates(std::string_view a, std::string_view b) {
  return static_cast<int>(common::compareDateText(a, b));
}

std::optional<std::string> meterValueFromField(std::string_view typed) {
  // A sign is refused here even if readAmount would accept it, since ParseMeterValue would turn it
  // into 0.
  if (typed.find_first_of("+-") != std::string_view::npos || !common::readAmount(typed)) {
    return std::nullopt;
  }
  std::string digits;
  for (const char c : typed) {
    if (c != ' ' && c != '\t' && c != '\xA0') digits += c;  // \xA0: no-break space
  }
  return digits;
}

}  // namespace verozize
