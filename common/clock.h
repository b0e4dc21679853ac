#pragma once
// The source of "today", injected wherever a date is stamped, so that tests
// can fix the day.

namespace common {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate today() const = 0;
};

// The local calendar date of the machine.
class SystemClock final : public Clock {
 public:
  CivilDate today() const override;
};

}  // namespace common
