/*
 * Resolves the print panel's PrintSelection into concrete date ranges and ticked items.
 * printDatePair maps each dated item to one of the nine od/do pairs, and printItemRange turns that
 * pair's typed texts into a DateRange. periodDateSpan and fillDatePairs together preset every pair
 * with the period's earliest and latest dated rows, while printItemOfTab and untickAllButAccounts
 * decide which items are ticked.
 */
#include "budget/reports/print_selection.h"

#include "budget/analysis/tab_entry.h"
#include "common/date_text.h"

namespace budget {

// The pair numbers follow the panel's fields, not PrintItem order: Bilans takes pair 5 and Ror1
// pair 6.
std::optional<int> printDatePair(PrintItem item) {
  switch (item) {
    case PrintItem::Rozchod:
      return 1;
    case PrintItem::Przychod:
      return 2;
    case PrintItem::Dlugi:
      return 3;
    case PrintItem::Planowanie:
      return 4;
    case PrintItem::Bilans:
      return 5;
    case PrintItem::Ror1:
      return 6;
    case PrintItem::Prognoza:
      return 7;
    case PrintItem::Ror2:
      return 8;
    case PrintItem::Ror3:
      return 9;
    // StanBudzetu, ListaZakupow and Notatnik have no pair.
    default:
      return std::nullopt;
  }
}

DateRange printItemRange(const PrintSelection& selection, PrintItem item,
                         const common::Formats& formats) {
  // A dateless item also falls back to pair 1. Example: Ror2 with sameDates false gives pair 8,
  // index 7, so from[7] and to[7] are read.
  const int pair = selection.sameDates ? 1 : printDatePair(item).value_or(1);
  const auto index = static_cast<std::size_t>(pair - 1);
  return DateRange{common::normalizeDateOrToday(selection.from[index], formats),
                   common::normalizeDateOrToday(selection.to[index], formats)};
}

void untickAllButAccounts(PrintSelection& selection) {
  for (int i = 0; i < kPrintItemCount; ++i) {
    const auto item = static_cast<PrintItem>(i);
    if (item == PrintItem::Ror1 || item == PrintItem::Ror2 || item == PrintItem::Ror3) continue;
    selection.item(item) = false;
  }
}

std::optional<PrintItem> printItemOfTab(int notebookTab) {
  switch (notebookTab) {
    case kBalanceTab:
      return PrintItem::Bilans;
    case kBudgetStatusTab:
      return PrintItem::StanBudzetu;
    case kForecastTab:
      return PrintItem::Prognoza;
    default:
      break;
  }
  for (const LedgerKind kind : kAllLedgers) {
    // The cast relies on ledgerSlot numbering the seven ledgers as the first seven PrintItem
    // values.
    if (ledgerTabIndex(kind) == notebookTab) return static_cast<PrintItem>(ledgerSlot(kind));
  }
  return std::nullopt;
}

std::optional<DateRange> periodDateSpan(const PeriodData& period) {
  std::optional<DateRange> span;
  std::optional<int> first;
  std::optional<int> last;
  for (const LedgerKind kind : kAllLedgers) {
    for (const LedgerEntry& row : period.ledger(kind)) {
      // Rows without a readable date are skipped; they neither end the scan nor widen the span.
      const std::optional<int> key = dateKey(row.date);
      if (!key) continue;
      // The first readable row seeds both ends; later rows move an end only when their key is
      // strictly earlier or later, so on equal keys the first row seen keeps its text.
      if (!span) span.emplace(DateRange{row.date, row.date});
      if (!first || *key < *first) {
        first = key;
        span->from = row.date;
      }
      if (!last || *key > *last) {
        last = key;
        span->to = row.date;
      }
    }
  }
  return span;
}

void fillDatePairs(PrintSelection& selection, const DateRange& range) {
  // statusDay is left alone, so an empty status day still stands for today.
  selection.from.fill(range.from.str());
  selection.to.fill(range.to.str());
}

}  // namespace budget
