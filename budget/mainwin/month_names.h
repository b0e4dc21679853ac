#pragma once
// Polish long month names and the period names built from them: a new
// database's first period is named by the month alone ("mmmm"), an added
// period by the month and the year ("mmmm yyyy").

#include <string>

#include "common/clock.h"

namespace budget {

// The long month name ("styczeń" … "grudzień") as Windows-1250 text; empty
// for a month outside 1..12.
std::string longMonthName(int month);

// The name of a database's first period: the month of the day ("marzec").
std::string monthPeriodName(common::CivilDate day);

// The name of an added period: the month and the year ("marzec 2011").
std::string monthYearPeriodName(common::CivilDate day);

}  // namespace budget
