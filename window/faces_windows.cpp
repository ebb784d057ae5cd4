// The window's faces on Windows: the layout's own families, found, measured and drawn by GDI.
#include "window/faces.h"

#include <QFontDatabase>

#include "window/faces_platform.h"

namespace tovrane {

// Windows' own families, whose widths are measured rather than tabled.
const bool kTabledStretches = false;

QString FamilyName(Family family) {
    if (family == Family::Title)
        return QStringLiteral("Arial");
    // MS Sans Serif comes with Windows as a bitmap font, in a few sizes only; Microsoft Sans
    // Serif is the same design, scalable.
    static const QString window = QFontDatabase::isSmoothlyScalable(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Microsoft Sans Serif");
    return window;
}

void ChooseFontEngine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "windows")
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=gdi");
}

void HintForPlatform(QFont& font) {
    // Drawn by GDI at every scale, hinted as at 100 %. At any other scale Qt takes
    // DirectWrite for a font of the default hinting, whose unhinted metrics come out a pixel
    // taller or wider than GDI's: the names would be fitted down to 13 px, and the R captions
    // and the longest outcomes would outgrow their room. Hinted in full, the window at 150 %
    // is the window at 100 %, magnified.
    font.setHintingPreference(QFont::PreferFullHinting);
}

} // namespace tovrane
