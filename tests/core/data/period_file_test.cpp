/*
 * Exercises the period file codec, both on bytes through encodePeriod and decodePeriod and on disk
 * through writePeriodFile and readPeriodFile. A period is a run of fixed-size records: seven
 * ledger blocks, each closed by an end record, with the fixed-income slots after the fourth block
 * and the fixed-expense slots after the fifth. PeriodBytes builds such files record by record, so
 * tests can compare exact bytes or plant bad records. filledPeriod supplies a target that already
 * holds rows, so each test shows what a read replaces. The tests pin down how decoding clamps
 * lengths, fills defaults for empty fields and accepts only some truncation points.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "budget/data/file_key.h"
#include "budget/data/period_file.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

constexpr std::size_t kRecord = kPeriodRecordSize;
// The record that closes every block: five fixed leading bytes, then zero padding to a full
// record. Tests compare whole records against it and chain it through end() and ends().
const std::string kEndRecord = std::string(
                                   "\x04"
                                   "fu2u",
                                   5) +
                               std::string(kRecord - 5, '\0');

// Builds period files record by record, scrambling as the file does.
class PeriodBytes {
 public:
  // Lays out one ledger row: a length-prefixed date at byte 0, the amount's raw double at byte 16,
  // the group code at byte 24 and a length-prefixed text at byte 25. Date and text are scrambled
  // together with their length bytes, 11 and 41 bytes.
  PeriodBytes& row(std::string_view date, double amount, std::uint8_t code, std::string_view text) {
    std::string record(kRecord, '\0');
    putField(record, 0, date);
    scrambleDate(span(record, 0, 10));
    std::memcpy(record.data() + 16, &amount, sizeof amount);  // the test machine is little-endian
    record[24] = static_cast<char>(code);
    putField(record, 25, text);
    scrambleText(span(record, 25, 40));
    bytes += record;
    return *this;
  }
  PeriodBytes& end() {
    bytes += kEndRecord;
    return *this;
  }
  PeriodBytes& ends(int count) {
    for (int i = 0; i < count; ++i) end();
    return *this;
  }
  // A fixed-income record holds only a length-prefixed day of up to two characters at byte 0,
  // scrambled with its length byte, the amount at byte 16 and the active flag at byte 24.
  PeriodBytes& fixedIncome(std::string_view day, double amount, bool active) {
    std::string record(kRecord, '\0');
    putField(record, 0, day);
    scrambleDate(span(record, 0, 2));
    std::memcpy(record.data() + 16, &amount, sizeof amount);
    record[24] = active ? 1 : 0;
    bytes += record;
    return *this;
  }
  PeriodBytes& fixedIncomes() {
    // Fills every slot as inactive with day "10", a valid filler for tests that care only about
    // the ledgers around it.
    for (int i = 0; i < kFixedSlotCount; ++i) fixedIncome("10", 0.0, false);
    return *this;
  }
  // A fixed-expense record holds a one-character flag field at byte 0 with length 1, left
  // unscrambled here, and the group code at byte 24. The defaults test reads 'T' as active and 'N'
  // as inactive.
  PeriodBytes& fixedExpense(char flag, std::uint8_t code) {
    std::string record(kRecord, '\0');
    record[0] = 1;
    record[1] = flag;
    record[24] = static_cast<char>(code);
    bytes += record;
    return *this;
  }
  PeriodBytes& fixedExpenses() {
    for (int i = 0; i < kFixedSlotCount; ++i) fixedExpense('N', 2);
    return *this;
  }

  std::string bytes;

 private:
  static std::span<std::uint8_t> span(std::string& record, std::size_t offset, std::size_t n) {
    // The span is n + 1 bytes long so the scrambling covers the field's length prefix as well as
    // its characters.
    return {reinterpret_cast<std::uint8_t*>(record.data()) + offset, n + 1};
  }
  // Writes the length byte, then the text over the following bytes. replace swaps equal counts, so
  // the record keeps its size only while the text fits the field; callers pass at most 10 or 40
  // characters.
  static void putField(std::string& record, std::size_t offset, std::string_view text) {
    record[offset] = static_cast<char>(text.size());
    record.replace(offset + 1, text.size(), text);
  }
};

std::unique_ptr<PeriodData> newPeriod() { return std::make_unique<PeriodData>(); }

// A period with a row in every ledger, to show which ledgers a read clears.
std::unique_ptr<PeriodData> filledPeriod() {
  auto period = newPeriod();
  for (LedgerKind kind : kAllLedgers) {
    period->ledger(kind).append({"02-02-2010", 1.0, 2, "stary"});
  }
  // Every fixed-expense slot gets code 5, amount 9.0 and text "stary", so a decode that left any
  // slot untouched would show.
  for (auto& slot : period->fixedExpenses) slot = {true, 5, 9.0, "stary"};
  return period;
}

TEST(PeriodFile, EmptyPeriodIsSeventeenRecordsAndReadsBackEmpty) {
  auto empty = newPeriod();
  const std::string bytes = encodePeriod(*empty);
  // 17 records of 72 bytes make 1224. Four end records come first, then five fixed incomes, an end
  // record for Ror1, five fixed expenses, and end records for Ror2 and Ror3.
  ASSERT_EQ(bytes.size(), 1224u);
  // Records 0 to 3 close the first four ledgers, 9 closes Ror1, and 15 and 16 close Ror2 and Ror3;
  // records 4 to 8 and 10 to 14 are the fixed slots.
  for (std::size_t index : {0, 1, 2, 3, 9, 15, 16}) {
    EXPECT_EQ(bytes.substr(index * kRecord, kRecord), kEndRecord) << "record " << index;
  }
  auto period = filledPeriod();
  // Decoding into a filled period must leave every ledger empty, so a read replaces rows rather
  // than appending to them.
  ASSERT_TRUE(decodePeriod(bytes, *period));
  for (LedgerKind kind : kAllLedgers) EXPECT_TRUE(period->ledger(kind).empty());
  EXPECT_EQ(period->fixedIncomes[0].day, "01");
  EXPECT_EQ(period->fixedExpenses[0].code, 1);  // a code of 0 is never kept
}

TEST(PeriodFile, WrittenPeriodReadsBackUnchanged) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "dom.0").string();
  auto period = newPeriod();
  // n counts rows across all ledgers, so every date, amount and text differs. Income rows get code
  // 0 and the others codes 1 to 3, values a read keeps unchanged.
  int n = 0;
  for (LedgerKind kind : kAllLedgers) {
    for (int i = 0; i < 3; ++i, ++n) {
      period->ledger(kind).append(
          {common::makeDateText(1 + n, 1 + i, 2011, '-'), n * 1.25 - 3.5,
           static_cast<std::uint8_t>(kind == LedgerKind::Przychod ? 0 : 1 + i),
           common::cp("Opłata ") + std::to_string(n)});
    }
  }
  // Only slots 2, 4 and 1 are set; slot 0 stays as a fresh period has it and is checked below to
  // read back inactive.
  period->fixedIncomes[2] = {true, "7", 2500.5, common::cp("Pensja żony")};
  period->fixedExpenses[4] = {true, 61, 480.0, common::cp("Czynsz")};
  period->fixedExpenses[1] = {false, 4, 10.0, "Gaz"};
  writePeriodFile(path, *period);
  // 7 ledgers of 3 rows give 21 row records, on top of the 17 structural records of an empty
  // period.
  EXPECT_EQ(std::filesystem::file_size(path), (21u + 17u) * kRecord);

  // Reading into a period that already holds rows shows that the counts below come from the file
  // alone.
  auto read = filledPeriod();
  ASSERT_TRUE(readPeriodFile(path, *read));
  for (LedgerKind kind : kAllLedgers) {
    const Ledger& expected = period->ledger(kind);
    ASSERT_EQ(read->ledger(kind).count(), expected.count());
    for (int i = 0; i < expected.count(); ++i) {
      const LedgerEntry& row = read->ledger(kind).row(i);
      EXPECT_EQ(row.date, expected.row(i).date.view());
      EXPECT_EQ(row.amount, expected.row(i).amount);
      EXPECT_EQ(row.code, expected.row(i).code);
      EXPECT_EQ(row.description, expected.row(i).description.view());
    }
  }
  EXPECT_EQ(read->fixedIncomes[2].day, "7");
  EXPECT_TRUE(read->fixedIncomes[2].active);
  EXPECT_EQ(read->fixedIncomes[2].amount, 2500.5);
  EXPECT_EQ(read->fixedIncomes[2].description, period->fixedIncomes[2].description.view());
  EXPECT_FALSE(read->fixedIncomes[0].active);
  EXPECT_TRUE(read->fixedExpenses[4].active);
  EXPECT_EQ(read->fixedExpenses[4].code, 61);
  EXPECT_EQ(read->fixedExpenses[4].amount, 480.0);
  EXPECT_FALSE(read->fixedExpenses[1].active);
  EXPECT_EQ(read->fixedExpenses[1].description, "Gaz");
}

// Rows are scrambled a whole record at a time; the bytes must be those of
// scrambling field by field, for every character a text field can keep
// (0 and 255 cannot survive the text scheme) and every length.
TEST(PeriodFile, RowsOfEveryCharacterAndLengthMatchFieldByFieldScrambling) {
  // A fixed seed keeps the 3000 random rows the same on every run.
  std::mt19937 random(20261212);
  const auto text = [&random](std::size_t length, int lowest, int highest) {
    std::uniform_int_distribution<int> character(lowest, highest);
    std::string chars;
    for (std::size_t i = 0; i < length; ++i) chars += static_cast<char>(character(random));
    return chars;
  };
  auto period = newPeriod();
  PeriodBytes expected;
  for (int i = 0; i < 3000; ++i) {
    // Dates use every byte 0 to 255 and are always 10 characters long. Descriptions avoid 0 and
    // 255, and as i % 41 cycles they take every length from 0 to 40.
    const std::string date = text(10, 0, 255);
    const std::string description = text(static_cast<std::size_t>(i % 41), 1, 254);
    const double amount = std::uniform_real_distribution<double>(-1e9, 1e9)(random);
    // Codes run from 1 to 255 and are never 0, which a read would change to 1.
    const auto code = static_cast<std::uint8_t>(1 + i % 255);
    period->ledger(LedgerKind::Rozchod).append({date, amount, code, description});
    expected.row(date, amount, code, description);
  }
  // Only the expense block is built by hand. The loop below compares just that prefix and ignores
  // the blocks encodePeriod writes after it.
  expected.end();
  const std::string bytes = encodePeriod(*period);
  // Comparing record by record makes a failure name the first record that differs.
  for (std::size_t at = 0; at < expected.bytes.size(); at += kRecord) {
    ASSERT_EQ(bytes.substr(at, kRecord), expected.bytes.substr(at, kRecord))
        << "record " << at / kRecord;
  }

  auto read = filledPeriod();
  ASSERT_TRUE(decodePeriod(bytes, *read));
  const Ledger& rows = read->ledger(LedgerKind::Rozchod);
  ASSERT_EQ(rows.count(), 3000);
  for (int i = 0; i < rows.count(); ++i) {
    const LedgerEntry& written = period->ledger(LedgerKind::Rozchod).row(i);
    ASSERT_EQ(rows.row(i).date, written.date.view()) << "row " << i;
    ASSERT_EQ(rows.row(i).amount, written.amount) << "row " << i;
    ASSERT_EQ(rows.row(i).code, written.code) << "row " << i;
    ASSERT_EQ(rows.row(i).description, written.description.view()) << "row " << i;
  }
}

TEST(PeriodFile, FileEndingAfterRor1KeepsLaterLedgersEmpty) {
  PeriodBytes file;
  // Four end records, the fixed incomes, then Ror1 with one row and its end record: the file stops
  // before the fixed expenses.
  file.ends(4).fixedIncomes().row("03-03-2011", 5.0, 1, "wpłata").end();
  auto period = filledPeriod();
  ASSERT_TRUE(decodePeriod(file.bytes, *period));
  EXPECT_EQ(period->ledger(LedgerKind::Ror1).count(), 1);
  EXPECT_TRUE(period->ledger(LedgerKind::Ror2).empty());
  EXPECT_TRUE(period->ledger(LedgerKind::Ror3).empty());
  // The file holds no fixed expenses: nothing of the period loaded before stays.
  for (const FixedExpense& slot : period->fixedExpenses) {
    EXPECT_EQ(slot.code, 0);
    EXPECT_FALSE(slot.active);
    EXPECT_EQ(slot.amount, 0.0);
    EXPECT_TRUE(slot.description.empty());
  }
}

TEST(PeriodFile, FileEndingAfterDebtsIsRejected) {
  PeriodBytes file;
  // One expense row, then end records for blocks 0 to 2 only. The file stops before block 3
  // closes, which decodePeriod rejects.
  file.row("03-03-2011", 5.0, 1, "chleb").ends(3);
  auto period = filledPeriod();
  EXPECT_FALSE(decodePeriod(file.bytes, *period));
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).count(), 1);  // kept what was read
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).description, "chleb");
}

TEST(PeriodFile, EmptyDatesDaysAndCodesGetTheirDefaults) {
  PeriodBytes file;
  // Empty dates, days and codes are spread over every block to show the default each one receives.
  file.row("", 1.0, 0, "bez daty")
      .end()  // expenses
      .row("", 2.0, 0, "")
      .end()  // income
      .row("05-05-2011", 3.0, 0, "")
      .end()
      .row("06-05-2011", 4.0, 0, "")
      .end()
      .fixedIncome("", 100.0, true)
      .fixedIncome("2", 0.0, false)
      .fixedIncome("15", 0, false)
      .fixedIncome("", 0, false)
      .fixedIncome("", 0, false)
      .row("07-05-2011", 5.0, 0, "")
      .end()
      .fixedExpense('T', 0)
      .fixedExpense('N', 3)
      .fixedExpense('N', 2)
      .fixedExpense('N', 2)
      .fixedExpense('N', 2)
      .row("08-05-2011", 6.0, 0, "")
      .end()
      .row("09-05-2011", 7.0, 0, "")
      .end();
  auto period = newPeriod();
  ASSERT_TRUE(decodePeriod(file.bytes, *period));
  // An empty row date reads back as "01-01-2004".
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).date, "01-01-2004");
  EXPECT_EQ(period->ledger(LedgerKind::Przychod).row(0).date, "01-01-2004");
  // Income rows keep code 0; every other ledger turns 0 into 1.
  EXPECT_EQ(period->ledger(LedgerKind::Przychod).row(0).code, 0);
  for (LedgerKind kind : {LedgerKind::Rozchod, LedgerKind::Dlugi, LedgerKind::Planowanie,
                          LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3}) {
    EXPECT_EQ(period->ledger(kind).row(0).code, 1) << static_cast<int>(kind);
  }
  EXPECT_EQ(period->fixedIncomes[0].day, "01");
  EXPECT_TRUE(period->fixedIncomes[0].active);
  // A one-digit day is kept as written, not padded to "02".
  EXPECT_EQ(period->fixedIncomes[1].day, "2");
  EXPECT_EQ(period->fixedIncomes[2].day, "15");
  EXPECT_TRUE(period->fixedExpenses[0].active);
  EXPECT_EQ(period->fixedExpenses[0].code, 1);
  EXPECT_FALSE(period->fixedExpenses[1].active);
  EXPECT_EQ(period->fixedExpenses[1].code, 3);
}

TEST(PeriodFile, BlockOverLedgerCapacityIsRejected) {
  // 3999 rows decode and 4000 are rejected, whether the rows sit in block 0 or in block 5, Ror2.
  for (int rows : {3999, 4000}) {
    for (int block : {0, 5}) {  // expenses, and a ledger that may otherwise be cut short
      PeriodBytes file;
      // fillBlock puts rows only into the chosen block, then closes it with an end record.
      auto fillBlock = [&](int index) {
        if (index == block) {
          for (int i = 0; i < rows; ++i) file.row("01-02-2011", i, 1, "x");
        }
        file.end();
      };
      // The calls follow the file layout: blocks 0 to 3, fixed incomes, block 4, fixed expenses,
      // blocks 5 and 6.
      for (int i = 0; i < 4; ++i) fillBlock(i);
      file.fixedIncomes();
      fillBlock(4);
      file.fixedExpenses();
      fillBlock(5);
      fillBlock(6);
      auto period = newPeriod();
      EXPECT_EQ(decodePeriod(file.bytes, *period), rows == 3999)
          << rows << " rows in block " << block;
    }
  }
}

TEST(PeriodFile, EveryTruncationIsHandled) {
  auto period = newPeriod();
  for (LedgerKind kind : kAllLedgers) period->ledger(kind).append({"01-01-2011", 1.0, 1, "a"});
  const std::string full = encodePeriod(*period);
  // Blocks 1-4 with one row each, five fixed incomes, Ror1 with one row.
  const std::size_t afterRor1 = (4 * 2 + 5 + 2) * kRecord;
  // Five more fixed-expense records give 20 records, or 1440 bytes.
  const std::size_t afterFixedExpenses = afterRor1 + 5 * kRecord;
  for (std::size_t length = 0; length <= full.size(); ++length) {
    auto read = newPeriod();
    // Only a cut exactly after Ror1, or any cut from the end of the fixed expenses on, is
    // accepted. For example, length 1081 fails, while 1441, a cut Ror2 row, succeeds.
    const bool expected = length == afterRor1 || length >= afterFixedExpenses;
    ASSERT_EQ(decodePeriod(std::string_view(full).substr(0, length), *read), expected)
        << "length " << length;
  }
}

TEST(PeriodFile, MalformedInputsNeverCrash) {
  std::mt19937 random(2011);
  std::vector<std::string> inputs = {
      "",
      std::string(71, '\0'),
      std::string(kRecord, '\xFF'),
      std::string(17 * kRecord, '\xFF'),  // length bytes 255 everywhere, no end record
      std::string(17 * kRecord, '\0'),    // rows with empty dates, never an end record
      kEndRecord.substr(0, 5),
  };
  for (int i = 0; i < 50; ++i) {
    // Each noise buffer is shorter than 40 records, with every byte random.
    std::string noise(random() % (40 * kRecord), '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    inputs.push_back(noise);
    // Valid structure around garbage records.
    PeriodBytes file;
    // Whole random records come first, where the expense block is read, followed by a valid
    // skeleton for the remaining blocks.
    file.bytes = noise.substr(0, noise.size() / kRecord * kRecord);
    file.ends(4).fixedIncomes().end().fixedExpenses().end().end();
    inputs.push_back(file.bytes);
  }
  for (const std::string& input : inputs) {
    auto period = newPeriod();
    // The result does not matter here; only the bounds checked below must hold for every input.
    decodePeriod(input, *period);
    for (LedgerKind kind : kAllLedgers) {
      ASSERT_LE(period->ledger(kind).count(), kLedgerCapacity);
      // A length byte of up to 255 must never give a date longer than 10 characters.
      for (const LedgerEntry& row : period->ledger(kind)) ASSERT_LE(row.date.size(), 10u);
    }
  }
  auto period = newPeriod();
  PeriodBytes garbageRows;
  // Three records of 0xFF bytes, each read as an expense row.
  garbageRows.bytes = std::string(3 * kRecord, '\xFF');
  garbageRows.ends(4).fixedIncomes().end().fixedExpenses().end().end();
  ASSERT_TRUE(decodePeriod(garbageRows.bytes, *period));
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).count(), 3);
  // A text length byte of 255 is cut to the 40-character field.
  EXPECT_EQ(period->ledger(LedgerKind::Rozchod).row(0).description.size(), 40u);
}

TEST(PeriodFile, Ror2AndRor3CutShortKeepTheirRows) {
  PeriodBytes file;
  // Ror1 is empty, then Ror2 holds two rows and has no end record before the partial bytes.
  file.ends(4)
      .fixedIncomes()
      .end()
      .fixedExpenses()
      .row("01-03-2011", 1, 2, "a")
      .row("02-03-2011", 2, 2, "b");
  file.bytes += std::string(30, '\0');  // half a record
  auto period = filledPeriod();
  ASSERT_TRUE(decodePeriod(file.bytes, *period));
  EXPECT_EQ(period->ledger(LedgerKind::Ror2).count(), 2);
  EXPECT_TRUE(period->ledger(LedgerKind::Ror3).empty());
}

TEST(PeriodFile, HugeFileIsReadOnlyAsFarAsAPeriodCanReach) {
  // A wrongly chosen file of many gigabytes (sparse here) must not be loaded
  // into memory whole; what lies past the longest possible period is ignored.
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "duzy.0";
  auto period = newPeriod();
  period->ledger(LedgerKind::Ror3).append({"01-01-2011", 1.0, 1, "a"});
  common::writeFileAtomically(path, encodePeriod(*period));
  // 64 << 30 bytes is 64 GiB; everything past the encoded period reads as zeros.
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
  auto read = newPeriod();
  ASSERT_TRUE(readPeriodFile(path.string(), *read));
  EXPECT_EQ(read->ledger(LedgerKind::Ror3).count(), 1);
}

// The file is read a block of 512 records at a time: a file cut anywhere,
// also where a block ends or a record is cut at a block's edge, reads as its
// bytes decode.
TEST(PeriodFile, ReadingTheFileAgreesWithDecodingItsBytes) {
  auto period = newPeriod();
  for (int row = 0; row < 700; ++row) {
    period->ledger(LedgerKind::Rozchod).append({"01-01-2011", row * 1.0, 1, "r"});
  }
  for (int row = 0; row < 300; ++row) {
    period->ledger(LedgerKind::Ror2).append({"02-01-2011", row * 2.0, 2, "k"});
  }
  const std::string full = encodePeriod(*period);
  // 512 records of 72 bytes give 36864 bytes per block.
  const std::size_t block = 512 * kRecord;
  std::vector<std::size_t> lengths = {0, 1, kRecord, full.size() - 1, full.size()};
  // The full file is 1017 records, 73224 bytes, so only the first edge falls inside it. substr
  // clamps the lengths past the end to the whole file.
  for (std::size_t edge : {block, 2 * block}) {
    for (std::size_t length : {edge - kRecord - 1, edge - 1, edge, edge + 1, edge + kRecord}) {
      lengths.push_back(length);
    }
  }
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "dom.0";
  for (const std::size_t length : lengths) {
    const std::string bytes = full.substr(0, length);
    common::writeFileAtomically(path, bytes);
    auto decoded = newPeriod();
    auto read = newPeriod();
    // Reading from disk must agree with decoding the same bytes, both in the result and in every
    // ledger's row count.
    ASSERT_EQ(readPeriodFile(path.string(), *read), decodePeriod(bytes, *decoded))
        << "length " << length;
    for (LedgerKind kind : kAllLedgers) {
      ASSERT_EQ(read->ledger(kind).count(), decoded->ledger(kind).count()) << "length " << length;
    }
  }
  auto read = newPeriod();
  common::writeFileAtomically(path, full);
  ASSERT_TRUE(readPeriodFile(path.string(), *read));
  // Row 699 was appended with amount 699 × 1.0 and row 299 of Ror2 with 299 × 2.0 = 598.
  EXPECT_EQ(read->ledger(LedgerKind::Rozchod).row(699).amount, 699.0);
  EXPECT_EQ(read->ledger(LedgerKind::Ror2).row(299).amount, 598.0);
}

TEST(PeriodFile, MissingOrUnreadableFileIsAReadError) {
  testing_support::TempDir dir;
  auto period = newPeriod();
  EXPECT_FALSE(readPeriodFile((dir.path() / "brak.0").string(), *period));
  // A directory path cannot be read as a period file either.
  EXPECT_FALSE(readPeriodFile(dir.path().string(), *period));
}

}  // namespace
