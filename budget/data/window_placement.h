#pragma once
// Where the main window opens: the size and place it had when the program
// last ended (section WINDOW of the settings file), or a size that fits its
// content on the screen it opens on.

#include <filesystem>
#include <optional>

#include "common/ini_file.h"

namespace budget {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
  WindowRect normal;  // the size and place outside the maximised state
  bool maximised = false;
  bool operator==(const WindowPlacement&) const = default;
};

inline constexpr int kMainWindowWidth = 790;
inline constexpr int kMainWindowHeight = 580;

// The placement last stored; none when the section is missing or holds a
// size that is not positive.
std::optional<WindowPlacement> readWindowPlacement(const common::IniDocument& ini);

// Stores the placement in the WINDOW section; throws common::FileError.
void saveWindowPlacement(const std::filesystem::path& iniFile, const WindowPlacement& placement);

// The rectangle the main window opens in on a screen whose free area is
// `screen`. A stored placement is kept when its window still lies mostly on
// that screen (cut to it when larger); otherwise the window gets the size its
// content asks for, at least 790 × 580 and at most two thirds of the screen
// (never more than the screen), centred.
WindowRect mainWindowRect(const std::optional<WindowPlacement>& stored, const WindowRect& screen,
                          int contentWidth, int contentHeight);

}  // namespace budget
