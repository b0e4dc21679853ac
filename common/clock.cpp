/*
 * Converts the current time into the machine's local calendar date.
 */
#include "common/clock.h"

#include <ctime>

namespace common {

CivilDate SystemClock::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace common
