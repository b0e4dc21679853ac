/*
 * Turns period ledgers into the figures of the cross-period summary and drives the pass over all
 * periods. summarizePeriod totals expense rows overall and per group, income rows, planned rows
 * outside the done group and each bank account's balance, and widens the date span with every
 * expense and income row. summarizePeriods walks periods 1..n, taking the loaded period's figures
 * from the request and reading the others through the reader into one reused scratch period. After
 * each period it reports to the progress callback.
 */
#include "budget/trends/period_summary.h"

#include <cmath>
#include <memory>

#include "common/date_text.h"

namespace budget::trends {
namespace {

// Widens [first, last] to take the date in; dates that cannot be read move
// neither end.
void widenSpan(PeriodFigures& figures, const DateText& date) {
  if (!common::isDateText(date.view())) return;
  // An empty end takes the first readable date. After that only a strictly earlier date moves
  // firstDate and only a strictly later one moves lastDate.
  if (figures.firstDate.empty() || common::compareDateText(date.view(), figures.firstDate.view()) ==
                                       common::DateOrder::Earlier) {
    figures.firstDate = date;
  }
  if (figures.lastDate.empty() ||
      common::compareDateText(date.view(), figures.lastDate.view()) == common::DateOrder::Later) {
    figures.lastDate = date;
  }
}

double accountBalance(const Ledger& account) {
  // Starts at 0 and adds or subtracts each row by its code, for example a credit of 500 and a fee
  // of 20 give 480. Codes outside the listed kinds add nothing.
  double balance = 0.0;
  for (const LedgerEntry& row : account) {
    switch (static_cast<BankOperationKind>(row.code)) {
      case BankOperationKind::Zasilenie:
      case BankOperationKind::ProcentMa:
        balance += row.amount;
        break;
      case BankOperationKind::Obciazenie:
      case BankOperationKind::Oplaty:
      case BankOperationKind::Prowizje:
      case BankOperationKind::ProcentWinien:
        balance -= row.amount;
        break;
    }
  }
  return balance;
}

std::string periodName(const SummaryRequest& request, int number) {
  // Period k is entry k - 1; summarizePeriods passes only 1..periodNames.size().
  return request.periodNames[static_cast<std::size_t>(number - 1)];
}

}  // namespace

PeriodFigures summarizePeriod(const PeriodData& period) {
  PeriodFigures figures;
  for (const LedgerEntry& row : period.ledger(LedgerKind::Rozchod)) {
    figures.expenses += row.amount;
    widenSpan(figures, row.date);
    // A row whose code maps to no user group still counts in expenses and in the date span, but in
    // no group.
    if (const auto position = groupIndexFromCode(row.code)) {
      const auto index = static_cast<std::size_t>(*position);
      figures.groupSums[index] += row.amount;
      ++figures.groupCounts[index];
    }
  }
  for (const LedgerEntry& row : period.ledger(LedgerKind::Przychod)) {
    figures.income += row.amount;
    widenSpan(figures, row.date);
  }
  for (const LedgerEntry& row : period.ledger(LedgerKind::Planowanie)) {
    // Rows in the done group are left out, so only planned amounts not yet done are summed.
    if (row.code != kDoneGroupCode) figures.planned += row.amount;
  }
  const LedgerKind accounts[] = {LedgerKind::Ror1, LedgerKind::Ror2, LedgerKind::Ror3};
  // Ledgers Ror1..Ror3 match accountBalances by position, so accountBalances.size() must not
  // exceed the three kinds listed.
  for (std::size_t n = 0; n < figures.accountBalances.size(); ++n) {
    figures.accountBalances[n] = accountBalance(period.ledger(accounts[n]));
  }
  return figures;
}

PeriodSummary summarizePeriods(const SummaryRequest& request, const PeriodReader& read,
                               const std::atomic<bool>& cancel, const SummaryProgress& progress) {
  PeriodSummary summary;
  const int total = static_cast<int>(request.periodNames.size());
  // One scratch period for every file, on the heap (1.8 MB when full).
  std::unique_ptr<PeriodData> scratch;
  for (int number = 1; number <= total; ++number) {
    // Checked only between periods, so a cancel lets the period in progress finish, and the
    // summary keeps every period done so far.
    if (cancel.load(std::memory_order_relaxed)) {
      summary.cancelled = true;
      break;
    }
    std::optional<PeriodFigures> figures;
    if (request.loaded && request.loaded->number == number) {
      figures = *request.loaded;
    } else {
      // Allocated only once a file must be read, and the same object is passed to read() for every
      // file after that.
      if (!scratch) scratch = std::make_unique<PeriodData>();
      if (read(number, *scratch)) figures = summarizePeriod(*scratch);
    }
    if (figures) {
      // Number and name are set here for both sources, overwriting whatever the loaded figures
      // carried.
      figures->number = number;
      figures->name = periodName(request, number);
      summary.periods.push_back(std::move(*figures));
    } else {
      summary.unreadable.push_back({number, periodName(request, number)});
    }
    // The pointer refers into summary.periods and is valid only during the call, because the next
    // push_back may reallocate the vector.
    if (progress) progress(figures ? &summary.periods.back() : nullptr, number, total);
  }
  return summary;
}

std::optional<double> percentChange(double previous, double current) {
  if (previous == 0.0) return std::nullopt;
  // For example, previous 200 and current 150 give -25. Dividing by the absolute value keeps the
  // sign meaning a rise or a fall: -200 to -100 gives +50.
  return (current - previous) / std::abs(previous) * 100.0;
}

}  // namespace budget::trends
