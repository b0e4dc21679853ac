#include "budget/mainwin/ui/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "budget/data/window_placement.h"
#include "common/ini_file.h"

namespace budget::ui {
namespace {

WindowRect toRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

const QScreen* screenFor(const std::optional<WindowPlacement>& stored) {
  if (stored) {
    const WindowRect& r = stored->normal;
    if (const QScreen* screen = QGuiApplication::screenAt(QRect(r.x, r.y, r.width, r.height).center())) {
      return screen;
    }
  }
  return QGuiApplication::primaryScreen();
}

}  // namespace

// The content asks for room for a ledger's four columns with a long
// description beside its buttons, and for the information panel of
// "Główne menu" with the expenses chart under it; both grow with the font.
bool placeMainWindow(QWidget* window, const std::filesystem::path& iniFile) {
  const std::optional<WindowPlacement> stored =
      readWindowPlacement(common::IniFile(iniFile).load());
  const QScreen* screen = screenFor(stored);
  if (!screen) {
    window->resize(kMainWindowWidth, kMainWindowHeight);
    return false;
  }
  const QFontMetrics metrics = window->fontMetrics();
  const WindowRect rect =
      mainWindowRect(stored, toRect(screen->availableGeometry()),
                     metrics.averageCharWidth() * 150, metrics.height() * 48);
  window->setGeometry(rect.x, rect.y, rect.width, rect.height);
  return stored && stored->maximised;
}

void rememberMainWindow(const QWidget* window, const std::filesystem::path& iniFile) {
  WindowPlacement placement;
  placement.normal = toRect(window->normalGeometry());
  placement.maximised = window->isMaximized();
  saveWindowPlacement(iniFile, placement);
}

}  // namespace budget::ui
