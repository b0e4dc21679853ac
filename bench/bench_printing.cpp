// Printing at full size: a ledger of 3999 rows printed into a PDF file, and
// the print tables of the balance, the forecast and the budget status built
// from a full period (7 ledgers x 3999 rows). Runs offscreen; the PDF of the
// last run stays in the temp folder for a look ("grosiwo-bench-print.pdf").

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <memory>

#include "budget/data/session.h"
#include "budget/reports/print_tables.h"
#include "common/cp1250.h"
#include "common/ui/print_routines.h"
#include "common/ui/qtext.h"

namespace {

using namespace budget;

class FixedClock final : public common::Clock {
 public:
  common::CivilDate today() const override { return {2011, 3, 15}; }
};

const char* const kDescriptions[] = {
    "zakupy w sklepie", "żółta farba & pędzle",       "rachunek za prąd",
    "bilety do kina",   "części do roweru (łańcuch)", "śniadanie",
    "czynsz za marzec", "prezent dla Łucji",
};

struct FullPeriod {
  FixedClock clock;
  common::Formats formats{clock, common::Separators{}};
  Session session;

  FullPeriod() {
    resetGroupNames(session.db().groupNames);
    session.databaseOpen = true;
    session.currentPeriod = 1;
    session.db().periodCount = 1;
    session.db().periodEntry(1).name = "Marzec";
    session.db().ownerName = common::cp("Jan Kowalski");
    for (const LedgerKind kind : kAllLedgers) {
      Ledger& ledger = session.period().ledger(kind);
      for (int i = 0; i < kLedgerCapacity; ++i) {
        LedgerEntry row;
        const int day = 1 + i % 28;
        const int month = 1 + (i / 28) % 12;
        row.date = common::makeDateText(day, month, 2010 + i % 2, '-');
        row.amount = 1.0 + (i * 7919 % 100000) / 100.0;
        row.code = static_cast<std::uint8_t>(kind == LedgerKind::Planowanie ? 1 + i % 61
                                             : kind == LedgerKind::Rozchod  ? 1 + i % 30
                                                                            : 1 + i % 4);
        row.description = common::cp(kDescriptions[i % std::size(kDescriptions)]);
        ledger.append(row);
      }
    }
  }
};

FullPeriod& period() {
  static FullPeriod full;
  return full;
}

void BM_PrintLedgerToPdf(benchmark::State& state) {
  FullPeriod& full = period();
  PrintSelection selection;
  selection.item(PrintItem::Rozchod) = true;
  selection.from[0] = "01-01-2010";
  selection.to[0] = "31-12-2011";
  const QString file = QDir::temp().filePath("grosiwo-bench-print.pdf");
  QFont font = QApplication::font();
  font.setPointSize(8);
  for (auto _ : state) {
    const PrintDocument document =
        buildPrintDocument(selection, full.session, full.formats, "www.grosiwo.pl");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    common::ui::TablePrintJob job(printer, common::ui::toQt(kPrintDocumentName),
                                  common::ui::toQt(document.headerText), font);
    job.print(document.items);
    job.finish();
  }
}
BENCHMARK(BM_PrintLedgerToPdf)->Unit(benchmark::kMillisecond);

void BM_BalancePrintTable(benchmark::State& state) {
  FullPeriod& full = period();
  const DateRange range{"01-01-2010", "31-12-2011"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        balancePrintTable(full.session.period(), full.session.db().groupNames, range, ','));
  }
}
BENCHMARK(BM_BalancePrintTable)->Unit(benchmark::kMicrosecond);

void BM_ForecastPrintTable(benchmark::State& state) {
  FullPeriod& full = period();
  const DateRange range{"01-01-2010", "31-12-2011"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        forecastPrintTable(full.session.period(), full.session.db().groupNames, range, ','));
  }
}
BENCHMARK(BM_ForecastPrintTable)->Unit(benchmark::kMicrosecond);

void BM_BudgetStatusPrintTable(benchmark::State& state) {
  FullPeriod& full = period();
  for (auto _ : state) {
    benchmark::DoNotOptimize(budgetStatusPrintTable(full.session.period(), "31-12-2011", ','));
  }
}
BENCHMARK(BM_BudgetStatusPrintTable)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
