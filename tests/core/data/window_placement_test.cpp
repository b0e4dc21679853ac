/*
 * Tests how the main window's rectangle is chosen, either from a stored placement or by fitting
 * the content onto the screen. Also tests how a placement is saved to and read from an INI file.
 * Rectangles are left, top, width and height, and a fitted window is centred within the screen
 * area it is given.
 */
#include "budget/data/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

using budget::WindowPlacement;
using budget::WindowRect;

// One placement scenario. stored is empty when nothing was saved, and screen is the area the
// window must fit in.
struct PlacementCase {
  const char* name;
  std::optional<WindowPlacement> stored;
  WindowRect screen;
  int contentWidth;
  int contentHeight;
  WindowRect expected;
};

TEST(MainWindowRect, FitsContentWithinLimitsOrKeepsTheStoredPlace) {
  const WindowRect wide{0, 0, 1920, 1050};
  const WindowRect small{0, 0, 800, 600};
  // Worked example, "screen offset": two thirds of 1280 is 853, which is less than 900, and the
  // height of 600 stays. Left is 1920 + (1280 − 853) / 2 = 2133, and top is 30 + (994 − 600) / 2 =
  // 227.
  const PlacementCase cases[] = {
      {"small content gets the old size, centred", {}, wide, 300, 200, {565, 235, 790, 580}},
      {"content between the limits", {}, wide, 1000, 640, {460, 205, 1000, 640}},
      {"large content stops at two thirds", {}, wide, 3000, 2000, {320, 175, 1280, 700}},
      {"a small screen caps the old size", {}, {0, 0, 700, 500}, 300, 200, {0, 0, 700, 500}},
      {"screen offset", {}, {1920, 30, 1280, 994}, 900, 600, {2133, 227, 853, 600}},
      {"stored place kept", WindowPlacement{{100, 80, 900, 700}, false}, wide, 10, 10,
       {100, 80, 900, 700}},
      {"stored maximised keeps its normal size", WindowPlacement{{40, 40, 820, 600}, true}, wide, 10,
       10, {40, 40, 820, 600}},
      {"stored window mostly off the screen is placed anew",
       WindowPlacement{{1800, 900, 900, 700}, false}, wide, 300, 200, {565, 235, 790, 580}},
      {"stored window larger than the screen is cut and moved in",
       WindowPlacement{{100, 50, 1000, 700}, false}, small, 300, 200, {0, 0, 800, 600}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(budget::mainWindowRect(c.stored, c.screen, c.contentWidth, c.contentHeight),
              c.expected)
        << c.name;
  }
}

TEST(WindowPlacementFile, RoundTripsBesideOtherSettingsAndIgnoresBadSizes) {
  testing_support::TempDir dir;
  const auto ini = dir.path() / "grosiwo.ini";
  // The temporary stream writes and closes at the end of this statement, before the file is
  // loaded.
  std::ofstream(ini) << "[OPTIONS]\r\npytajOostatniaBaze=0\r\n";
  EXPECT_EQ(budget::readWindowPlacement(common::IniFile(ini).load()), std::nullopt);

  const WindowPlacement placement{{-8, 12, 1024, 700}, true};
  budget::saveWindowPlacement(ini, placement);
  const common::IniDocument document = common::IniFile(ini).load();
  // The negative left edge and the maximised flag both survive the round trip.
  EXPECT_EQ(budget::readWindowPlacement(document), placement);
  // Saving the placement kept the existing OPTIONS key, so false is read rather than the default
  // true.
  EXPECT_FALSE(document.readBool("OPTIONS", "pytajOostatniaBaze", true));

  std::ofstream(ini) << "[WINDOW]\r\nleft=5\r\ntop=5\r\nwidth=0\r\nheight=abc\r\n";
  // A zero width or a height that is not a number makes the whole placement unusable; none of it
  // is partly read.
  EXPECT_EQ(budget::readWindowPlacement(common::IniFile(ini).load()), std::nullopt);
}

}  // namespace
