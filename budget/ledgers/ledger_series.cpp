/*
 * Generates the rows of "Dopisz ekstra": each row is the pattern with a new date. Dates are
 * carried as a day/month/year triple, stepped by days or by one month. Dates are compared as a
 * yyyymmdd number, and monthLength drives both day carrying and the monthly cut. seriesFullMessage
 * builds the text shown when the ledger fills up during a series.
 */
#include "budget/ledgers/ledger_series.h"

#include <algorithm>

#include "common/cp1250.h"
#include "common/date_text.h"

namespace budget {
namespace {

long long dateKey(int day, int month, int year) {
  // For example, 5 March 2024 gives 20240305; for valid dates these numbers sort in calendar
  // order.
  return static_cast<long long>(year) * 10000 + month * 100 + day;
}

struct Day {
  int day;
  int month;
  int year;
};

void nextMonth(Day& d) {
  if (++d.month > 12) {
    d.month = 1;
    ++d.year;
  }
}

void advance(Day& d, int firstDay, SeriesStep step) {
  if (step.monthly) {
    // Each monthly step restarts from the first day, so a cut day does not stick. For example, 31
    // Jan 2024 goes to 29 Feb and then to 31 Mar.
    d.day = firstDay;
    nextMonth(d);
    d.day = std::min(d.day, monthLength(d.month, d.year));
    return;
  }
  // Steps below 1 count as 1, so the date always moves forward and the loop ends.
  d.day += std::max(step.days, 1);
  // Carries over month ends. For example, 28 Jan plus 7 days gives 35, which becomes 4 Feb.
  while (d.day > monthLength(d.month, d.year)) {
    d.day -= monthLength(d.month, d.year);
    nextMonth(d);
  }
}

}  // namespace

int monthLength(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      // February, and also any number outside 1..12.
      return year % 4 == 0 ? 29 : 28;
  }
}

bool generateSeries(Ledger& ledger, const DateText& from, const DateText& to, SeriesStep step,
                    const LedgerEntry& pattern, char dateSeparator) {
  const auto first = common::splitDateText(from.view());
  const auto last = common::splitDateText(to.view());
  // When either date cannot be read, nothing is appended and the result still reports success.
  if (!first || !last) return true;
  const long long end = dateKey(last->day, last->month, last->year);
  Day d{first->day, first->month, first->year};
  // A do-while, so the first date is appended even when from is later than to.
  do {
    // Fullness is checked before each append; rows appended before the ledger filled stay.
    if (ledger.full()) return false;
    LedgerEntry row = pattern;
    row.date = common::makeDateText(d.day, d.month, d.year, dateSeparator);
    ledger.append(row);
    advance(d, first->day, step);
  } while (dateKey(d.day, d.month, d.year) <= end);
  return true;
}

std::string seriesFullMessage(LedgerKind kind, SeriesPattern pattern) {
  const std::string base = common::cp("Za dużo danych w bazie");
  const bool sameDay = pattern == SeriesPattern::SameDay;
  switch (kind) {
    case LedgerKind::Rozchod:
      return base;
    case LedgerKind::Przychod:
      return sameDay ? base : base + common::cp(" przychód");
    case LedgerKind::Dlugi:
      if (sameDay) return base;
      return base + (pattern == SeriesPattern::Monthly ? " dlugi" : common::cp(" długi"));
    case LedgerKind::Planowanie:
      return sameDay ? base : base + " planowanie";
    default: {
      // The account number shown is the enumerator's value less 4.
      const std::string n = std::to_string(static_cast<int>(kind) - 4);
      return base + (sameDay ? " Rachunek Bankowy " : " ROR ") + n;
    }
  }
}

}  // namespace budget
