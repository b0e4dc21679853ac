// The tips file: at most 300 tips, each a line of the file without its line
// end, and the draw never repeats the tip shown last.
#include "budget/assistants/tip_table.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  budget::TipTable tips(7);
  tips.loadText(fuzz::asText(data, size));
  fuzz::require(tips.count() <= budget::kMaxTips, "at most 300 tips");
  for (int i = 0; i < 3; ++i) {
    const int before = tips.lastShown();
    const auto tip = tips.pickNext();
    fuzz::require(tip.has_value() == (tips.count() >= 2), "a tip drawn once there are two");
    if (!tip) continue;
    fuzz::require(tips.lastShown() != before, "never the tip shown last");
    fuzz::require(tip->find('\n') == std::string::npos, "a tip is one line");
  }
  return 0;
}
