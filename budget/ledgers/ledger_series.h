#pragma once
// "Dopisz ekstra": a series of equal rows on every day, week, month or N
// days between two dates, or K times on one day.

#include <string>

#include "budget/data/ledger.h"

namespace budget {

// The choices of the box " Okres wpisywania: ", top to bottom.
enum class SeriesPattern { Daily, Weekly, Monthly, EveryNDays, SameDay };

inline constexpr int kSeriesCountMin = 1;
inline constexpr int kSeriesCountMax = 999;

// A step of some days, or of one month.
struct SeriesStep {
  int days = 1;
  bool monthly = false;
};

// Days of a month; every year divisible by 4 has a 29-day February (1900 too).
int monthLength(int month, int year);

// Appends pattern rows dated from, from + step, ... while not later than to.
// A monthly step keeps the first day, cut to the length of shorter months.
// Returns false when the ledger filled up before the series ended; the rows
// appended until then stay.
bool generateSeries(Ledger& ledger, const DateText& from, const DateText& to, SeriesStep step,
                    const LedgerEntry& pattern, char dateSeparator);

// The message shown when kind's ledger fills up during a series of pattern.
std::string seriesFullMessage(LedgerKind kind, SeriesPattern pattern);

}  // namespace budget
