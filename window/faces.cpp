// The window's typefaces as fonts, and the fitting of a text's font to its room.
#include "window/faces.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>

#include "window/faces_platform.h"

namespace tovrane {

QFont FaceFont(const FaceSpec& face) {
    QFont font(FamilyName(face.family));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    HintForPlatform(font);
    if (kTabledStretches && face.stretch != 100) {
        // Narrowed in the family it is drawn in, by name and maker (see FittedFont). Liberation
        // Sans has one maker's faces only, and resolving each face once more would only slow
        // the start.
        if (!LayoutFamilyInstalled())
            font.setFamily(QFontInfo(font).family());
        font.setStretch(face.stretch);
    }
    return font;
}

QFont FaceFont(Face face) {
    return FaceFont(Faces()[static_cast<std::size_t>(face)]);
}

QFont WindowFont() {
    return FaceFont(Face::Window);
}

bool LayoutFamilyInstalled() {
    static const bool installed =
        kTabledStretches && QFontInfo(WindowFont()).family() == QLatin1String("Liberation Sans");
    return installed;
}

int InkWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).tightBoundingRect(text).width();
}

namespace {

// By the strokes, or by the advance, and an underline's end, which Qt 6.8 draws a pixel
// past the advance.
int Measure(const QFont& font, const QString& text, bool ink) {
    if (ink)
        return InkWidth(font, text);
    return QFontMetrics(font).horizontalAdvance(text) + (font.underline() ? 1 : 0);
}

// Whether a line of `text` in `font`, centred down a box `tall` pixels high by its line's
// height (the line edit's rule, in whole pixels), keeps its strokes and underline inside,
// and the descenders of any text typed in its place.
bool FitsDown(const QFont& font, const QString& text, int tall) {
    const QFontMetrics metrics(font);
    const QRect strokes = metrics.tightBoundingRect(text + QStringLiteral("gjpqy"));
    int below = strokes.bottom();
    if (font.underline())
        below = std::max(below, metrics.underlinePos() + metrics.lineWidth() - 1);
    const int baseline = (tall - metrics.height() + 1) / 2 + metrics.ascent();
    return baseline + strokes.top() >= 0 && baseline + below < tall;
}

// `font` at the largest pixel size, down to 70 % of its own, that keeps `text` inside
// `tall` pixels down.
QFont FittedDown(const QFont& font, const QString& text, int tall) {
    if (FitsDown(font, text, tall))
        return font;
    const int own = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int least = (own * 70 + 99) / 100;
    QFont smaller = font;
    for (int pixels = own - 1; pixels >= least; --pixels) {
        smaller.setPixelSize(pixels);
        if (FitsDown(smaller, text, tall))
            break;
    }
    return smaller;
}

} // namespace

QFont FittedFont(const QFont& font, const QString& text, int room, bool ink, int tall) {
    const QFont down = tall > 0 ? FittedDown(font, text, tall) : font;
    const int width = Measure(down, text, ink);
    if (width <= room || width <= 0)
        return down;
    const int own = down.stretch() == QFont::AnyStretch ? 100 : down.stretch();
    const int least = (own * 70 + 99) / 100;
    int stretch = std::max(least, own * room / width);
    // Narrowed in the family the text is drawn in now, by name and maker: asked for the
    // family alone at another stretch, Qt 6.8 may take a face of that name from another
    // maker's files, nearer the stretch but slanted.
    QFont narrowed = down;
    narrowed.setFamily(QFontInfo(down).family());
    narrowed.setStretch(stretch);
    // Hinting rounds each glyph's advance, so the measured width may still be over.
    while (stretch > least && Measure(narrowed, text, ink) > room)
        narrowed.setStretch(--stretch);
    return narrowed;
}

QFont SpacedCaption(const QFont& font, const QString& text, int room) {
    const auto spaces = static_cast<int>(text.count(QLatin1Char(' ')));
    const int over = InkWidth(font, text) - room;
    if (over <= 0 || spaces == 0)
        return font;
    const int space = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    const int narrower = std::min((over + spaces - 1) / spaces, std::max(0, space - 1));
    QFont spaced = font;
    spaced.setWordSpacing(-narrower);
    return spaced;
}

} // namespace tovrane
