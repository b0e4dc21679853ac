#pragma once
// Polish long month names and the period names built from them: a new
// database's first period is named by the month alone ("mmmm"), an added
// period by the month and the year ("mmmm yyyy").

#include <string>
#include <string_view>

#include "common/clock.h"

namespace budget {

// The long month name ("styczeń" … "grudzień") as Windows-1250 text; empty
// for a month outside 1..12.
std::string longMonthName(int month);

// The name of a database's first period: the month of the day ("marzec").
std::string monthPeriodName(common::CivilDate day);

// The name of an added period: the month and the year ("marzec 2011").
std::string monthYearPeriodName(common::CivilDate day);

// The name proposed for a period added after the last one: the month after
// the one the last period's name gives ("grudzień 2026" gives
// "styczeń 2027"; a month alone, as a new database's first period is named,
// takes the year of the period's creation date); a name that gives no month
// proposes the month of today, as an added period was always named.
std::string nextPeriodName(std::string_view lastName, std::string_view lastCreatedDate,
                           common::CivilDate today);

}  // namespace budget
