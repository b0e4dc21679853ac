// Statement import at size: detecting and reading a 10,000-operation CSV
// file and an MT940 file of as many operations, and proposing those
// operations against a full bank ledger (duplicates, learned groups).

#include <benchmark/benchmark.h>

#include "budget/import/import_flow.h"
#include "budget/import/statement_file.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace {

using namespace budget;

// Both statements carry this many operations. readWhole marks a run as failed when the read
// statement does not hold exactly this many rows.
constexpr int kOperations = 10000;

std::string csvStatement() {
  // Text containing Polish letters goes through common::cp, while the pure-ASCII pieces are
  // appended as they are.
  std::string text = common::cp("Historia rachunku;;;;\r\nData operacji;Kwota;Kontrahent;Tytuł;Saldo\r\n");
  for (int i = 0; i < kOperations; ++i) {
    // Cents run from -250000 to 249999. For i = 1 this gives 7919 - 250000 = -242081, written as
    // "-2420", a comma, then "81". A remainder below 10 is padded, so 5 becomes "05".
    const int cents = (i * 7919) % 500000 - 250000;
    text += common::makeDateText(1 + i % 28, 1 + (i / 28) % 12, 2026, '-').str() + ";" +
            std::to_string(cents / 100) + "," + (std::abs(cents % 100) < 10 ? "0" : "") +
            std::to_string(std::abs(cents % 100)) + common::cp(";\"Sklep spożywczy ") +
            std::to_string(i % 300) + common::cp("\";Zakupy nr ") + std::to_string(i) +
            ";1000,00\r\n";
  }
  // The balance footer follows the last operation, and the row count check requires that it is not
  // read as an operation.
  return text + common::cp("Saldo końcowe;1000,00;;;\r\n");
}

std::string mt940Statement() {
  std::string text = ":20:WYCIAG\r\n:25:/PL61109010140000071219812874\r\n:60F:C260101PLN1000,00\r\n";
  for (int i = 0; i < kOperations; ++i) {
    const auto date = common::makeDateText(1 + i % 28, 1 + (i / 28) % 12, 2026, '-');
    // The :61: line takes the month and day from the day-month-year text. For i = 30 the date is
    // day 3, month 2, so the line starts 260203; 30 % 3 == 0 makes it C, with amount 31,50.
    text += ":61:26" + date.str().substr(3, 2) + date.str().substr(0, 2) +
            (i % 3 ? "D" : "C") + std::to_string(1 + i % 900) + ",50NTRFNONREF\r\n";
    text += common::cp(":86:020~00PRZELEW~20Zakupy nr ") + std::to_string(i) +
            common::cp("~32Sklep spożywczy ") + std::to_string(i % 300) + "\r\n";
  }
  return text + ":62F:C261231PLN1000,00\r\n-\r\n";
}

void readWhole(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    const StatementOptions options = detectStatementOptions(bytes);
    const Statement statement = readStatement(bytes, options);
    if (statement.rows.size() != kOperations) state.SkipWithError("operations lost");
    benchmark::DoNotOptimize(statement);
  }
}

void BM_DetectAndReadCsv(benchmark::State& state) { readWhole(state, csvStatement()); }
BENCHMARK(BM_DetectAndReadCsv)->Unit(benchmark::kMillisecond);

void BM_DetectAndReadMt940(benchmark::State& state) { readWhole(state, mt940Statement()); }
BENCHMARK(BM_DetectAndReadMt940)->Unit(benchmark::kMillisecond);

void BM_ProposeAgainstFullLedgers(benchmark::State& state) {
  // The statement is detected and read once, outside the loop, so the timing covers proposeImport
  // alone.
  const std::string bytes = csvStatement();
  const Statement statement = readStatement(bytes, detectStatementOptions(bytes));
  PeriodData period;
  for (int i = 0; i < kLedgerCapacity; ++i) {
    // The 300 descriptions repeat the statement's "Sklep spożywczy N" counterparty texts, with "
    // x" appended.
    const Description text(common::cp("Sklep spożywczy ") + std::to_string(i % 300) + " x");
    // Ror1 and Rozchod each get kLedgerCapacity rows with the same texts: Ror1 rows with code 2,
    // Rozchod rows with code 4.
    period.ledger(LedgerKind::Ror1).append({DateText("01-01-2026"), 1.0 * i, 2, text});
    period.ledger(LedgerKind::Rozchod).append({DateText("01-01-2026"), 1.0 * i, 4, text});
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(proposeImport(statement, period, LedgerKind::Ror1, std::nullopt));
  }
}
BENCHMARK(BM_ProposeAgainstFullLedgers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
