#pragma once
// The main window's size, place and maximised state, kept in the settings
// file between runs.

#include <filesystem>

class QWidget;

namespace budget::ui {

// Gives the window the place it had when the program last ended, or a size
// that fits its content on the screen. True when it is to open maximised.
bool placeMainWindow(QWidget* window, const std::filesystem::path& iniFile);

// Stores the window's place and state; throws common::FileError.
void rememberMainWindow(const QWidget* window, const std::filesystem::path& iniFile);

}  // namespace budget::ui
