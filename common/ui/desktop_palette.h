#pragma once
// Following the desktop's dark mode where the platform theme gives Qt no
// dark palette of its own (GTK desktops with Qt 6.4): the program then
// draws with the Fusion style in a dark palette.

#include <QPalette>
#include <string_view>

class QStyle;

namespace common::ui {

// Whether the desktop asks for dark colours: a GTK theme named "…:dark" or
// "…-dark" in GTK_THEME, or gtk-application-prefer-dark-theme set in GTK's
// settings.ini.
bool desktopPrefersDark(std::string_view gtkThemeVariable, std::string_view gtkSettingsText);

// A dark palette whose roles keep text readable on every background.
QPalette darkPalette();

// Fusion for that palette, with check boxes and radio buttons outlined so
// that they are seen on a dark window. The caller owns the style.
QStyle* createDarkStyle();

// Switches the application to Fusion in the dark palette when the desktop
// prefers dark colours and the current palette is light.
void followDesktopColourScheme();

}  // namespace common::ui
