#pragma once
// The cross-period summary: what every period of the database spent per
// expense group, earned and planned, and where its bank accounts stood at its
// end. Periods are read one at a time into one scratch period, so a summary
// over a hundred full periods holds one period's rows beyond the loaded one.

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/data/database.h"

namespace budget::trends {

// One period's figures. Groups are kept by their position 1..60 in the
// group order (index position - 1), so a group renamed between periods is
// still one group: the code counts, not the name.
struct PeriodFigures {
  int number = 0;    // 1-based
  std::string name;  // Windows-1250
  // The earliest and latest date of the period's expense and income rows;
  // empty when it has none.
  DateText firstDate;
  DateText lastDate;
  std::array<double, kUserGroupCount> groupSums{};
  std::array<int, kUserGroupCount> groupCounts{};
  double expenses = 0.0;
  double income = 0.0;
  double planned = 0.0;  // planned rows not yet done (group "DOKONANE" left out)
  // Each bank account's balance at the period's end: credits and interest
  // received less debits, fees, commissions and interest paid.
  std::array<double, kBankAccountCount> accountBalances{};
};

// A period whose file could not be read: named to the user, left out.
struct UnreadablePeriod {
  int number = 0;
  std::string name;
};

struct PeriodSummary {
  std::vector<PeriodFigures> periods;  // in period order, unreadable ones left out
  std::vector<UnreadablePeriod> unreadable;
  bool cancelled = false;
};

// What a summary needs of the database, copied from the session before it
// starts: a worker thread never touches the live ledgers, so the user may
// switch or save periods meanwhile.
struct SummaryRequest {
  std::vector<std::string> periodNames;  // entry k - 1 names period k
  // The loaded period's figures, taken from memory with its unsaved changes
  // (summarizePeriod on the thread that owns the session); its file is not read.
  std::optional<PeriodFigures> loaded;
};

// Reads period k into `into`; false when its file cannot be read.
using PeriodReader = std::function<bool(int number, PeriodData& into)>;
// Called after each period: its figures (none when it could not be read),
// the periods done and the periods in all.
using SummaryProgress = std::function<void(const PeriodFigures* figures, int done, int total)>;

// The figures of one period's ledgers (number and name left for the caller).
PeriodFigures summarizePeriod(const PeriodData& period);

// Summarizes periods 1..periodNames.size(). Stops between two periods once
// `cancel` is set (the result is then marked cancelled and holds the periods
// done so far).
PeriodSummary summarizePeriods(const SummaryRequest& request, const PeriodReader& read,
                               const std::atomic<bool>& cancel,
                               const SummaryProgress& progress = {});

// The change of `current` against `previous` in percent; none when the
// previous value is 0.
std::optional<double> percentChange(double previous, double current);

}  // namespace budget::trends
