#pragma once

// The window's typefaces as Qt fonts: the font each face of the table (layout/faces.h)
// becomes, and the fitting of a text's font to its room.

#include <QFont>

#include "layout/faces.h"

namespace tovrane {

// Before the application is made. On Windows, fonts are found and measured through GDI,
// whose metrics the faces were fitted and checked in: Qt 6.8 would otherwise take
// DirectWrite, whose taller lines and unhinted advances push the names down a size and the R
// buttons' caption past their room. A platform chosen with options of its own in
// QT_QPA_PLATFORM is left as it is.
void ChooseFontEngine();

// One of the window's faces as a font. Where a face of the table is wider in Liberation Sans
// than the original, its stretch narrows it; in any other family each text is narrowed to
// its room from its measured width (FittedFont).
QFont FaceFont(const FaceSpec& face);
QFont FaceFont(Face face);

// The family a face asks for on this platform.
QString FamilyName(Family family);

// Whether the window's faces resolve to Liberation Sans, the family the layout was measured
// in, with the table's stretches. With it, every text keeps the size and stretch of its
// face. Always false on Windows, whose faces are fitted from their measured widths.
bool LayoutFamilyInstalled();

// The width `text` takes in `font`, from the left of its first stroke to the right of its
// last (a text in a control is placed by its advance, but it is its strokes that must stay
// clear of the control's edges).
int InkWidth(const QFont& font, const QString& text);

// The font that fits `text` into `room` pixels across. Unchanged when it fits; otherwise
// narrowed with QFont::setStretch, to the stretch its measured width asks for (and a step
// further while the hinted text is still wider), never below 70 % of the font's own
// stretch. `ink` measures by the strokes (InkWidth), otherwise by the advance.
//
// Given `tall`, the text also keeps inside that many pixels down, centred on its line as a
// line edit centres it, and so do the descenders of any text typed in its place: where
// strokes, descenders or underline would reach past the top or bottom, the font takes the
// largest pixel size at which they do not, never below 70 % of its own size, and is then
// narrowed at that size.
QFont FittedFont(const QFont& font, const QString& text, int room, bool ink = false, int tall = 0);

// A button's caption in its face, with room for its strokes: the space between words is
// narrowed, never the face itself, down to a pixel's width per space. Unchanged when it
// fits.
QFont SpacedCaption(const QFont& font, const QString& text, int room);

// The window's own font, which every control without a face of its own is drawn in. The
// program makes it the application's font too, before building the window: Qt then resolves
// no family but Liberation Sans at start-up (a line edit lays its text out once in the
// application's font before taking its own).
QFont WindowFont();

} // namespace tovrane
