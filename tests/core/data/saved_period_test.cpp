// Telling the bytes of a period file that a save would write again exactly
// (which a copy may then take as they are) from those it would change.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "budget/data/period_file.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

// Rows in every ledger with texts of every kind of length (none, one, odd,
// the full 40), a short date, and every fixed slot filled differently.
std::unique_ptr<PeriodData> variedPeriod() {
  auto period = std::make_unique<PeriodData>();
  const std::string texts[] = {"", "a", common::cp("Opłata za gaz"), std::string(40, 'z')};
  int n = 0;
  for (LedgerKind kind : kAllLedgers) {
    for (const std::string& text : texts) {
      const auto code = static_cast<std::uint8_t>(kind == LedgerKind::Przychod ? 0 : 1 + n % 200);
      const std::string date = n % 5 == 0 ? "1-2-11" : "0" + std::to_string(1 + n % 9) + "-03-2011";
      period->ledger(kind).append({date, n * 17.25 - 100, code, text});
      ++n;
    }
  }
  for (int slot = 0; slot < kFixedSlotCount; ++slot) {
    period->fixedIncomes[slot] = {slot % 2 == 0, slot == 0 ? "7" : "15", 100.0 * slot,
                                  texts[slot % 4]};
    period->fixedExpenses[slot] = {slot % 2 == 1, static_cast<std::uint8_t>(1 + slot), 9.5,
                                   texts[(slot + 1) % 4]};
  }
  return period;
}

bool roundTripKeeps(const std::string& bytes) {
  static const auto period = std::make_unique<PeriodData>();  // large: allocated once
  return decodePeriod(bytes, *period) && encodePeriod(*period) == bytes;
}

// The period's bytes once it has been read and saved again: a fresh period's
// empty fixed-income days and group codes of 0 read back as "01" and 1.
std::string resaved(const PeriodData& period) {
  auto read = std::make_unique<PeriodData>();
  EXPECT_TRUE(decodePeriod(encodePeriod(period), *read));
  return encodePeriod(*read);
}

// Every byte of a saved file changed to values that matter to the format
// (lengths, the wrapping bytes 0 and 255, the fixed-expense flags, one bit
// up or down), and the file cut or lengthened at every record: the check
// says "saved" exactly when decoding and encoding again gives the same bytes.
TEST(SavedPeriod, AgreesWithDecodingAndEncodingAgain) {
  const std::string saved = encodePeriod(*variedPeriod());
  ASSERT_TRUE(isSavedPeriod(saved));
  EXPECT_FALSE(isSavedPeriod(encodePeriod(PeriodData{})));
  EXPECT_TRUE(isSavedPeriod(resaved(PeriodData{})));
  int stillSaved = 0;
  for (std::size_t at = 0; at < saved.size(); ++at) {
    const auto original = static_cast<unsigned char>(saved[at]);
    for (const int value : {0, 1, 2, 10, 11, 40, 41, 255, int{'T'}, int{'N'}, original ^ 1,
                            original ^ 0x80, (original + 1) % 256}) {
      if (value == original) continue;
      std::string changed = saved;
      changed[at] = static_cast<char>(value);
      const bool expected = roundTripKeeps(changed);
      stillSaved += expected;
      ASSERT_EQ(isSavedPeriod(changed), expected) << "byte " << at << " set to " << value;
    }
  }
  EXPECT_GT(stillSaved, 0);  // changed text characters and amounts stay saved bytes
  for (std::size_t size = 0; size < saved.size(); size += kPeriodRecordSize / 2) {
    EXPECT_FALSE(isSavedPeriod(saved.substr(0, size))) << "cut to " << size;
  }
  EXPECT_FALSE(isSavedPeriod(saved + std::string(kPeriodRecordSize, '\0')));
  EXPECT_FALSE(isSavedPeriod(saved + saved.substr(saved.size() - kPeriodRecordSize)));
}

// Values a save writes but a read turns into others: such files are not
// written again as they are.
TEST(SavedPeriod, ValuesThatReadBackAsOthers) {
  struct Case {
    const char* name;
    void (*change)(PeriodData&);
    bool saved;
  };
  const Case cases[] = {
      {"nothing changed", [](PeriodData&) {}, true},
      {"an empty row date", [](PeriodData& p) { p.ledger(LedgerKind::Dlugi).row(1).date = ""; },
       false},
      {"a group of 0", [](PeriodData& p) { p.ledger(LedgerKind::Rozchod).row(0).code = 0; }, false},
      {"a group on an income row",
       [](PeriodData& p) { p.ledger(LedgerKind::Przychod).row(0).code = 9; }, true},
      {"an empty fixed-income day", [](PeriodData& p) { p.fixedIncomes[3].day = ""; }, false},
      {"a fixed expense of group 0", [](PeriodData& p) { p.fixedExpenses[2].code = 0; }, false},
      // Read back as byte 0, which is written as the same stored byte.
      {"a text with byte 255",
       [](PeriodData& p) { p.ledger(LedgerKind::Ror1).row(2).description = "ab\xff"; }, true},
  };
  for (const Case& c : cases) {
    auto period = variedPeriod();
    c.change(*period);
    const std::string bytes = encodePeriod(*period);
    EXPECT_EQ(isSavedPeriod(bytes), c.saved) << c.name;
    EXPECT_EQ(roundTripKeeps(bytes), c.saved) << c.name;
  }
}

TEST(SavedPeriod, FullLedgerIsSavedOneRowMoreIsNot) {
  auto period = std::make_unique<PeriodData>();
  for (int row = 0; row < kLedgerCapacity; ++row) {
    period->ledger(LedgerKind::Rozchod).append({"15-03-2011", 1.0 * row, 3, "opis"});
  }
  const std::string full = resaved(*period);
  EXPECT_TRUE(isSavedPeriod(full));
  std::string over = full;
  over.insert(0, full.substr(0, kPeriodRecordSize));
  EXPECT_FALSE(isSavedPeriod(over));
  EXPECT_FALSE(roundTripKeeps(over));
}

TEST(SavedPeriod, BytesForACopyAreWhatASaveWrites) {
  testing_support::TempDir dir;
  const auto period = variedPeriod();
  const std::string saved = encodePeriod(*period);
  std::string odd = saved;
  odd[kPeriodRecordSize - 1] = 'x';  // past the first row's text: read, but not written so
  struct Case {
    const char* name;
    const std::string* contents;  // nothing: no file
    std::string expected;
    bool readable;
  };
  const std::string garbage = "to nie jest okres";
  const std::string fresh = encodePeriod(PeriodData{});
  const Case cases[] = {
      {"saved by the program", &saved, saved, true},
      {"written otherwise", &odd, saved, true},
      {"fresh, never read", &fresh, resaved(PeriodData{}), true},
      {"not a period", &garbage, encodePeriod(PeriodData{}), false},
      {"missing", nullptr, encodePeriod(PeriodData{}), false},
  };
  for (const Case& c : cases) {
    const std::string path = (dir.path() / c.name).string();
    if (c.contents) common::writeFileAtomically(path, *c.contents);
    auto scratch = variedPeriod();
    bool readable = !c.readable;
    EXPECT_EQ(savedPeriodBytes(path, *scratch, readable), c.expected) << c.name;
    EXPECT_EQ(readable, c.readable) << c.name;
  }
}

}  // namespace
