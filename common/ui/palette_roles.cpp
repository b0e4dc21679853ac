/*
 * Derives text and band colours from a widget's palette using the relative-luminance contrast
 * ratio, so warning and note text stays readable on light and dark palettes. Warning colours are
 * found by searching two reds; note colours blend the text towards the window and are then pushed
 * towards black or white until they reach a ratio of 4.5. The band and strip helpers only assign
 * palette roles and turn on background filling.
 */
#include "common/ui/palette_roles.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace common::ui {
namespace {

double linearChannel(double channel) {
  // Converts an sRGB channel between 0 and 1 into linear light; below the 0.03928 threshold the
  // curve is a straight line.
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
         0.0722 * linearChannel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The ratio runs from 1 for equal colours up to 21 for black on white, where luminances of 1 and
  // 0 give 1.05 / 0.05.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Darkens a clear red and lightens a light one step by step until one of
// them reads on the background (pure red on white is only 4.0); on a
// background where neither gets there, the one that stands out more.
QColor warningColourOn(const QColor& background, double minimumContrast) {
  QColor dark(200, 0, 0);
  QColor light(255, 110, 100);
  // There are at most 40 rounds, and each tests the dark red before the light one. After a failed
  // round, darker(108) divides the dark red's HSV value by 1.08 and lighter(106) multiplies the
  // light red's value by 1.06.
  for (int step = 0; step < 40; ++step) {
    if (contrastRatio(dark, background) >= minimumContrast) return dark;
    if (contrastRatio(light, background) >= minimumContrast) return light;
    dark = dark.darker(108);
    light = light.lighter(106);
  }
  return contrastRatio(dark, background) > contrastRatio(light, background) ? dark : light;
}

QColor readableColourOn(const QColor& colour, const QColor& background, double minimumContrast) {
  // The target is whichever of white and black contrasts more with the background; on a white
  // background that is black.
  const QColor target = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background)
                            ? QColor(Qt::white)
                            : QColor(Qt::black);
  const QColor start = colour.toRgb();
  QColor mixed = start;
  // Moves the colour towards the target in twentieths of the way and stops at the first mix that
  // reaches the contrast. A colour that already reaches it comes back unchanged, and if no mix
  // reaches it by step 20, the result is the target itself.
  for (int step = 1; step <= 20 && contrastRatio(mixed, background) < minimumContrast; ++step) {
    const double share = step / 20.0;
    const auto channel = [&](int from, int to) {
      return static_cast<int>(std::lround(from + (to - from) * share));
    };
    mixed = QColor(channel(start.red(), target.red()), channel(start.green(), target.green()),
                   channel(start.blue(), target.blue()));
  }
  return mixed;
}

QColor warningColour(const QPalette& palette) {
  return warningColourOn(palette.color(QPalette::Base));
}

void useWarningText(QWidget* widget) {
  QPalette palette = widget->palette();
  // Measured against Window, the background that WindowText is drawn on, whereas warningColour
  // measures against Base.
  palette.setColor(QPalette::WindowText, warningColourOn(palette.color(QPalette::Window)));
  widget->setPalette(palette);
}

QColor noteColour(const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText).toRgb();
  const QColor window = palette.color(QPalette::Window).toRgb();
  // Moves the text colour 0.4 of the way towards the window. Black text on a white window gives
  // 102 in each channel (255 × 0.4), a grey whose contrast with white is about 5.7, so
  // readableColourOn keeps it as it is.
  constexpr double kTowardsWindow = 0.4;
  const auto channel = [&](int from, int to) {
    return static_cast<int>(std::lround(from + (to - from) * kTowardsWindow));
  };
  const QColor quieter(channel(text.red(), window.red()), channel(text.green(), window.green()),
                       channel(text.blue(), window.blue()));
  return readableColourOn(quieter, window, 4.5);
}

void useNoteText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, noteColour(palette));
  widget->setPalette(palette);
}

QColor headerBackground(const QPalette& palette) { return palette.color(QPalette::Button); }

QColor headerLine(const QPalette& palette) { return palette.color(QPalette::Mid); }

void useBandColours(QWidget* band) {
  // The band's background and text both come from the Highlight pair, so the band follows the
  // palette in light mode and dark mode alike.
  band->setBackgroundRole(QPalette::Highlight);
  band->setForegroundRole(QPalette::HighlightedText);
  // Without automatic filling the widget does not paint its background, so the background role
  // would have no visible effect.
  band->setAutoFillBackground(true);
}

void useStripColours(QWidget* strip) {
  strip->setBackgroundRole(QPalette::Mid);
  strip->setAutoFillBackground(true);
}

}  // namespace common::ui
