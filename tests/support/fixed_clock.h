#pragma once

#include "common/clock.h"
#include "common/formats.h"

namespace testing_support {

// A clock that always answers the same day.
class FixedClock final : public common::Clock {
 public:
  explicit FixedClock(common::CivilDate day = {2011, 3, 15}) : day_(day) {}
  common::CivilDate today() const override { return day_; }
  void set(common::CivilDate day) { day_ = day; }

 private:
  common::CivilDate day_;
};

// A fixed clock with the Polish separators, for tests that need Formats.
struct FixedFormats {
  FixedClock clock;
  common::Formats formats{clock, common::Separators{}};
};

}  // namespace testing_support
