#pragma once
// The program's colours, taken from the palette of the desktop (light or
// dark) instead of fixed values: grids, column titles, dialog bands and the
// red of negative values and warnings.

#include <QColor>
#include <QPalette>

class QWidget;

namespace common::ui {

// The model role that marks a cell drawn in the warning colour (a negative
// value); the grid picks the colour against the cell's background.
inline constexpr int kWarningRole = Qt::UserRole + 0x57;

// The contrast ratio of two colours (1 to 21) by their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// Red that reads on `background` with at least the given contrast: darker
// on a light background, lighter on a dark one. 4.5 for text on the grids
// and windows; a selected row's highlight, often a middle tone, asks 3.
QColor warningColourOn(const QColor& background, double minimumContrast = 4.5);

// `colour` mixed step by step with white on a dark background, or with
// black on a light one, until it stands out from `background` by the
// contrast asked; a colour that already does is kept. Chart lines and their
// legend keep the user's colour, readable in a light and a dark palette.
QColor readableColourOn(const QColor& colour, const QColor& background,
                        double minimumContrast = 3.0);

// The warning colour on the palette's base (the background of fields and grids).
QColor warningColour(const QPalette& palette);

// Shows `widget`'s text in the warning colour on its window background.
void useWarningText(QWidget* widget);

// A quieter text than the window's own, for notes beside the fields: the
// window text turned part way towards the window's background, kept at a
// contrast of 4.5 on it in a light and a dark palette.
QColor noteColour(const QPalette& palette);

// Shows `widget`'s text in the note colour.
void useNoteText(QWidget* widget);

// Column titles: the button colours of the palette, with its mid tone for
// the lines between them.
QColor headerBackground(const QPalette& palette);
QColor headerLine(const QPalette& palette);

// A band across a dialog or window: the palette's highlight with its text.
void useBandColours(QWidget* band);

// The narrow strip down the left of a dialog: the palette's mid tone.
void useStripColours(QWidget* strip);

}  // namespace common::ui
