/*
 * Tests TipTable and the tip-of-the-day flow. TipTable splits tip text into lines, keeping at most
 * 300. pickNext returns a tip other than the one shown last, and nothing when fewer than two are
 * loaded. The tip-of-the-day functions show a TipWindow and tie its check box to the
 * pokazujPoradeDnia option. loadText and load replace the tips and reset the last shown index to
 * -1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "budget/assistants/tip_of_the_day.h"
#include "budget/assistants/tip_table.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace budget;

std::vector<std::string> draws(TipTable& tips, int n) {
  std::vector<std::string> shown;
  for (int i = 0; i < n; ++i) shown.push_back(tips.pickNext().value_or("<none>"));
  return shown;
}

TEST(TipTable, FilesAsTheWindowReadsThem) {
  std::string many;
  for (int i = 1; i <= 301; ++i) many += "porada " + std::to_string(i) + "\r\n";
  struct Case {
    const char* name;
    std::string text;
    int count;
    std::set<std::string> drawn;  // empty: nothing is drawn, the window keeps its tip
  };
  // CR LF and bare LF both end a line, and a missing final line end still counts. Empty lines are
  // tips, and lines past 300 are dropped. With fewer than two tips nothing is drawn and lastShown
  // stays -1.
  const Case cases[] = {
      {"empty file", "", 0, {}},
      {"one line", "jedyna\r\n", 1, {}},
      {"one line without its end", "jedyna", 1, {}},
      {"two lines", "pierwsza\r\ndruga\r\n", 2, {"pierwsza", "druga"}},
      {"bare LF ends", "a\nb\nc\n", 3, {"a", "b", "c"}},
      {"empty line is a tip", "a\r\n\r\nb\r\n", 3, {"a", "", "b"}},
      {"301 lines keep the first 300", many, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TipTable tips(7);
    tips.loadText(c.text);
    EXPECT_EQ(tips.count(), c.count);
    if (c.count < 2) {
      EXPECT_FALSE(tips.pickNext().has_value());
      EXPECT_EQ(tips.lastShown(), -1);
      continue;
    }
    std::set<std::string> seen;
    // 5000 draws make it near certain that every tip appears. For the long file only the cut at
    // 300 is checked.
    for (const std::string& tip : draws(tips, 5000)) seen.insert(tip);
    if (!c.drawn.empty()) {
      EXPECT_EQ(seen, c.drawn);
    } else {
      EXPECT_FALSE(seen.count("porada 301"));
      EXPECT_TRUE(seen.count("porada 300"));
    }
  }
}

TEST(TipTable, NeverRepeatsTheTipShownLast) {
  for (const char* text : {"a\r\nb\r\n", "a\r\nb\r\nc\r\n"}) {
    TipTable tips(1234);
    tips.loadText(text);
    const auto shown = draws(tips, 200);
    // With two tips, never repeating the last forces strict alternation, so draws 0 and 2 match.
    for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_NE(shown[i], shown[i - 1]) << text;
  }
  TipTable two(99);
  two.loadText("a\r\nb\r\n");
  const auto alternating = draws(two, 6);
  EXPECT_EQ(alternating[0], alternating[2]);
  EXPECT_EQ(alternating[1], alternating[3]);
}

TEST(TipTable, MissingFileReadsNothingAndLoadingForgetsTheLastShown) {
  testing_support::TempDir dir;
  TipTable tips(3);
  tips.loadText("a\nb\n");
  tips.pickNext();
  // The earlier pick set lastShown; loading a missing file clears it and leaves no tips.
  tips.load(dir.path() / "porady.dat");
  EXPECT_EQ(tips.count(), 0);
  EXPECT_EQ(tips.lastShown(), -1);
}

// The program's own tips: enough of them, each a real sentence that
// Windows-1250 can show, and none longer than the window is meant for.
TEST(TipTable, ShippedTipsFileIsWellFormed) {
  const std::filesystem::path file = std::filesystem::path(GROSIWO_SOURCE_DIR) /
                                     "budget/assistants/porady.dat";
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  TipTable tips;
  tips.loadText(bytes);
  EXPECT_GE(tips.count(), 40);
  // Staying below kMaxTips keeps the cap from dropping any tip in the shipped file.
  EXPECT_LT(tips.count(), kMaxTips);
  std::set<std::string> distinct;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // Every line, the last included, must end with CR LF. Together with the check below, this
    // means a stray LF cannot split a tip.
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    const std::string tip = bytes.substr(start, end - start);
    EXPECT_EQ(tip.find('\n'), std::string::npos);
    EXPECT_GE(tip.size(), 20u);
    EXPECT_LE(tip.size(), 200u);
    // The UTF-8 bytes of U+FFFD, the replacement character, mark a byte the conversion could not
    // map.
    EXPECT_EQ(common::cp1250ToUtf8(tip).find("\xEF\xBF\xBD"), std::string::npos) << tip;
    distinct.insert(tip);
    start = end + 2;
  }
  // Equal counts mean no duplicate tips and no line lost by loadText.
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(tips.count()));
}

// Records the box state each time the window opens, and returns tickOnClose as the box state at
// closing.
class FakeTipWindow : public TipWindow {
 public:
  bool showTipWindow(bool doNotShowTicked) override {
    shownTicked.push_back(doNotShowTicked);
    return tickOnClose;
  }
  bool tickOnClose = false;
  std::vector<bool> shownTicked;
};

TEST(TipOfTheDay, MenuCommandBindsTheCheckBoxToTheStartUpOption) {
  testing_support::TempDir dir;
  SettingsFile settings{loadSettings(dir.path() / "grosiwo.ini"), dir.path() / "grosiwo.ini"};
  FakeTipWindow window;
  window.tickOnClose = true;
  ShowTipOfTheDay(window, settings);
  // A ticked box turns the start-up option off, and the change is already in the file when it is
  // read back.
  EXPECT_FALSE(loadSettings(settings.path).config.pokazujPoradeDnia);
  window.tickOnClose = false;
  ShowTipOfTheDay(window, settings);
  EXPECT_TRUE(loadSettings(settings.path).config.pokazujPoradeDnia);
  // The box opens as the inverse of the saved option: unticked while it was on, ticked after it
  // was turned off.
  EXPECT_EQ(window.shownTicked, (std::vector<bool>{false, true}));
}

TEST(TipOfTheDay, StartUpShowsTheWindowOnlyWhenTheOptionIsSet) {
  FakeTipWindow window;
  TconfigGW config;
  config.pokazujPoradeDnia = false;
  // With the option off, nothing is shown and the config stays as it was.
  showStartupTip(window, config);
  EXPECT_TRUE(window.shownTicked.empty());
  EXPECT_FALSE(config.pokazujPoradeDnia);
  config.pokazujPoradeDnia = true;
  window.tickOnClose = true;
  showStartupTip(window, config);
  EXPECT_EQ(window.shownTicked, (std::vector<bool>{false}));
  // When shown, the box starts unticked, and ticking it clears the option in the given config.
  EXPECT_FALSE(config.pokazujPoradeDnia);
}

}  // namespace
