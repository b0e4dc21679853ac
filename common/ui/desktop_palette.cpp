/*
 * Switches the application to a dark look only when the current palette is light and the desktop
 * asks for dark. GTK_THEME decides when set; otherwise the prefer-dark key of the GTK 3 settings
 * file does. Going dark installs a Fusion-based proxy style, which redraws check-box and radio
 * indicators with a lighter outline, and a fixed dark palette.
 */
#include "common/ui/desktop_palette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cctype>
#include <string>

namespace common::ui {
namespace {

// At most this many bytes of the settings file are read.
constexpr qint64 kSettingsLimit = 64 * 1024;

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// An all-blank text gives an empty view rather than a negative length.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The first line whose key is the prefer-dark name decides; a line without "=" (such as a section
// header) is skipped. "gtk-application-prefer-dark-theme = True" trims and lowers to "true", so it
// gives true.
bool settingPrefersDark(std::string_view settings) {
  std::size_t start = 0;
  while (start < settings.size()) {
    // A last line without a newline ends at the text's end.
    const std::size_t end = std::min(settings.find('\n', start), settings.size());
    const std::string_view line = settings.substr(start, end - start);
    start = end + 1;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (trimmed(line.substr(0, equals)) != "gtk-application-prefer-dark-theme") continue;
    const std::string value = lower(trimmed(line.substr(equals + 1)));
    return value == "1" || value == "true";
  }
  return false;
}

QByteArray gtkSettingsText() {
  // Unset and empty both fall back to ~/.config.
  const QString configHome = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                                 ? QDir::homePath() + QStringLiteral("/.config")
                                 : qEnvironmentVariable("XDG_CONFIG_HOME");
  QFile file(configHome + QStringLiteral("/gtk-3.0/settings.ini"));
  // A missing or unreadable file gives empty text, which settingPrefersDark reads as no
  // preference.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(kSettingsLimit);
}

// Fusion outlines check boxes and radio buttons a shade darker than the
// window, which on a dark window leaves an unticked box hardly visible; the
// indicators are drawn with an outline derived from the window's text.
class DarkIndicatorStyle : public QProxyStyle {
 public:
  DarkIndicatorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Indicators come with a button option in widgets and with a view-item option inside item
    // views; any other option is drawn unchanged.
    if (!drawOutlined<QStyleOptionButton>(element, option, painter, widget) &&
        !drawOutlined<QStyleOptionViewItem>(element, option, painter, widget)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

 private:
  // Only the outline is taken from the window colour, so that is the one
  // role raised: a shade darker than the text is a clear grey. Fusion reads
  // the option as its own type, which the copy keeps.
  template <typename Option>
  bool drawOutlined(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget) const {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed) return false;
    Option indicator(*typed);
    indicator.palette.setColor(QPalette::Window, option->palette.color(QPalette::WindowText));
    QProxyStyle::drawPrimitive(element, &indicator, painter, widget);
    return true;
  }
};

}  // namespace

QStyle* createDarkStyle() { return new DarkIndicatorStyle; }

bool desktopPrefersDark(std::string_view gtkThemeVariable, std::string_view gtkSettingsText) {
  const std::string theme = lower(trimmed(gtkThemeVariable));
  if (!theme.empty()) {
    // "Adwaita:dark" gives true and "Adwaita" false, even when the settings file prefers dark.
    return theme.ends_with(":dark") || theme.ends_with("-dark");
  }
  return settingPrefersDark(gtkSettingsText);
}

QPalette darkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  const QColor disabledText(127, 127, 127);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, disabledText);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, QColor(255, 110, 100));
  dark.setColor(QPalette::Light, QColor(80, 80, 80));
  dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
  dark.setColor(QPalette::Mid, QColor(90, 90, 90));
  dark.setColor(QPalette::Dark, QColor(25, 25, 25));
  dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
  dark.setColor(QPalette::Highlight, QColor(42, 110, 190));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(110, 170, 255));
  // Disabled text in all three text roles uses the same grey as the placeholder text.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(QPalette::Disabled, role, disabledText);
  }
  return dark;
}

void followDesktopColourScheme() {
  // Qt lightness runs from 0 to 255; a window colour at or below 128 is taken as already dark and
  // nothing changes.
  const bool lightNow = QApplication::palette().color(QPalette::Window).lightness() > 128;
  if (!lightNow) return;
  if (!desktopPrefersDark(qgetenv("GTK_THEME").toStdString(), gtkSettingsText().toStdString())) {
    return;
  }
  QApplication::setStyle(createDarkStyle());
  // The palette is set after the style, so it is the dark palette that stays in use.
  QApplication::setPalette(darkPalette());
}

}  // namespace common::ui
