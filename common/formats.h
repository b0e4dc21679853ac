#pragma once
// The locale-dependent pieces of the date and amount helpers: today's date
// and the two separators. The UI reads them from the system at start; tests
// fix them.

#include "common/clock.h"

namespace common {

struct Separators {
  char date = '-';     // the program is made for the Polish date format
  char decimal = ',';  // the Polish decimal separator
};

class Formats {
 public:
  Formats(const Clock& clock, Separators separators) : clock_(clock), separators_(separators) {}

  CivilDate today() const { return clock_.today(); }
  char dateSeparator() const { return separators_.date; }
  char decimalSeparator() const { return separators_.decimal; }

 private:
  const Clock& clock_;
  Separators separators_;
};

}  // namespace common
