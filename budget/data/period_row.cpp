#include "budget/data/period_row.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "budget/data/file_key.h"

namespace budget::period_row {
namespace {

using namespace record_bytes;

// A fixed-size loop over whole vectors, which the compiler vectorises.
constexpr std::size_t kPaddedSize = 80;
using PaddedRecord = std::array<std::uint8_t, kPaddedSize>;

// Per byte of a record, what scrambling adds and subtracts (mod 256): what
// scrambleDate and scrambleText do at the positions of the two fields,
// nothing elsewhere. Text bytes wrap by 255, so there a carry or a borrow
// takes one more step.
struct RecordSteps {
  PaddedRecord add{};
  PaddedRecord subtract{};
  PaddedRecord wraps255{};  // 1 in the description, 0 elsewhere
};

// The key byte is added at odd character positions and subtracted at even
// ones (file_key.h).
RecordSteps scramblingSteps() {
  RecordSteps steps;
  const auto fieldSteps = [&steps](std::size_t fieldAt, std::size_t n, bool text) {
    for (std::size_t j = 1; j <= n; ++j) {
      const std::uint8_t k = keyByteFor(j, KeyOffset::PositionMinusOne);
      (j % 2 == 1 ? steps.add : steps.subtract)[fieldAt + j] = k;
      steps.wraps255[fieldAt + j] = text ? 1 : 0;
    }
  };
  fieldSteps(kDateAt, kDateLength, false);
  fieldSteps(kDescriptionAt, kDescriptionLength, true);
  return steps;
}

RecordSteps reversed(RecordSteps steps) {
  std::swap(steps.add, steps.subtract);
  return steps;
}

const RecordSteps kScrambling = scramblingSteps();
const RecordSteps kUnscrambling = reversed(kScrambling);

// Inlined into a caller's own copy of the record: the compiler then knows
// the bytes and the steps apart and vectorises the loop.
[[gnu::always_inline]] inline void transform(PaddedRecord& bytes, const RecordSteps& s) {
  for (std::size_t i = 0; i < kPaddedSize; ++i) {
    auto sum = static_cast<std::uint8_t>(bytes[i] + s.add[i]);
    sum = static_cast<std::uint8_t>(sum + ((sum < s.add[i]) & s.wraps255[i]));
    const auto borrow = static_cast<std::uint8_t>((sum < s.subtract[i]) & s.wraps255[i]);
    bytes[i] = static_cast<std::uint8_t>(sum - s.subtract[i] - borrow);
  }
}

}  // namespace

void decodeRow(ConstBytes record, LedgerKind kind, LedgerEntry& row) {
  PaddedRecord plain{};
  std::copy_n(record.begin(), kRecordSize, plain.begin());
  transform(plain, kUnscrambling);
  row.date.assignStored(plain.data() + kDateAt);
  if (row.date.empty()) row.date = common::kDefaultRowDate;
  row.amount = getDouble(record, kAmountAt);
  row.code = !hasCode(kind) ? 0 : record[kCodeAt] == 0 ? 1 : record[kCodeAt];
  row.description.assignStored(plain.data() + kDescriptionAt);
}

void encodeRow(const LedgerEntry& row, LedgerKind kind, Bytes record) {
  PaddedRecord bytes{};
  const Bytes fields(bytes.data(), kRecordSize);
  putText(fields, kDateAt, kDateLength, row.date);
  putDouble(fields, kAmountAt, row.amount);
  if (hasCode(kind)) fields[kCodeAt] = row.code;
  putText(fields, kDescriptionAt, kDescriptionLength, row.description);
  transform(bytes, kScrambling);
  std::memcpy(record.data(), bytes.data(), kRecordSize);
}

}  // namespace budget::period_row
