/*
 * Reads and writes the main window's stored placement in the WINDOW section, and chooses the
 * rectangle the window opens in. A stored rectangle that still lies mostly on the screen is kept,
 * moved and cut to fit. Otherwise the window is sized from its content and centred.
 */
#include "budget/data/window_placement.h"

#include <algorithm>
#include <string>

namespace budget {
namespace {

constexpr const char* kWindow = "WINDOW";

// A stored window counts as on the screen when at least half of it is.
bool mostlyInside(const WindowRect& window, const WindowRect& screen) {
  const int left = std::max(window.x, screen.x);
  const int top = std::max(window.y, screen.y);
  const int right = std::min(window.x + window.width, screen.x + screen.width);
  const int bottom = std::min(window.y + window.height, screen.y + screen.height);
  if (right <= left || bottom <= top) return false;
  // The products are computed in long long so that large rectangles cannot overflow int. Example:
  // a 100×100 window at x=0 on a screen starting at x=60 shares 40×100=4000, less than half of
  // 10000, so it is not kept.
  const long long shared = static_cast<long long>(right - left) * (bottom - top);
  return 2 * shared >= static_cast<long long>(window.width) * window.height;
}

// Moves the window into the screen, cutting what does not fit.
WindowRect keptInside(WindowRect window, const WindowRect& screen) {
  window.width = std::min(window.width, screen.width);
  window.height = std::min(window.height, screen.height);
  // The size is cut first so that the clamp's upper bound is never below its lower one.
  window.x = std::clamp(window.x, screen.x, screen.x + screen.width - window.width);
  window.y = std::clamp(window.y, screen.y, screen.y + screen.height - window.height);
  return window;
}

int fittedLength(int content, int minimum, int screen) {
  // On a 1920-wide screen the limit is 1280: content 500 gives 790 and 1500 gives 1280. On a
  // 700-wide screen the minimum of 790 is then cut to 700.
  const int limit = std::max(minimum, screen * 2 / 3);
  return std::min(std::clamp(content, minimum, limit), screen);
}

}  // namespace

std::optional<WindowPlacement> readWindowPlacement(const common::IniDocument& ini) {
  WindowPlacement placement;
  placement.normal = {ini.readInt(kWindow, "left", 0), ini.readInt(kWindow, "top", 0),
                      ini.readInt(kWindow, "width", 0), ini.readInt(kWindow, "height", 0)};
  placement.maximised = ini.readBool(kWindow, "maximized", false);
  // A size that is not positive discards the whole placement, the maximised flag included.
  if (placement.normal.width <= 0 || placement.normal.height <= 0) return std::nullopt;
  return placement;
}

void saveWindowPlacement(const std::filesystem::path& iniFile, const WindowPlacement& placement) {
  common::IniFile(iniFile).modify([&](common::IniDocument& ini) {
    ini.set(kWindow, "left", std::to_string(placement.normal.x));
    ini.set(kWindow, "top", std::to_string(placement.normal.y));
    ini.set(kWindow, "width", std::to_string(placement.normal.width));
    ini.set(kWindow, "height", std::to_string(placement.normal.height));
    ini.set(kWindow, "maximized", placement.maximised ? "1" : "0");
  });
}

WindowRect mainWindowRect(const std::optional<WindowPlacement>& stored, const WindowRect& screen,
                          int contentWidth, int contentHeight) {
  if (stored && mostlyInside(stored->normal, screen)) return keptInside(stored->normal, screen);
  WindowRect window;
  window.width = fittedLength(contentWidth, kMainWindowWidth, screen.width);
  window.height = fittedLength(contentHeight, kMainWindowHeight, screen.height);
  window.x = screen.x + (screen.width - window.width) / 2;
  window.y = screen.y + (screen.height - window.height) / 2;
  return window;
}

}  // namespace budget
