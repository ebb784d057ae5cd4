// The window's faces where they are Liberation Sans, the metric twin of Arial, which also
// stands in for MS Sans Serif: the family the layout was measured in, with its stretches.
#include "window/faces.h"

#include "window/faces_platform.h"

namespace tovrane {

const bool kTabledStretches = true;

QString FamilyName(Family /*family*/) {
    return QStringLiteral("Liberation Sans");
}

void ChooseFontEngine() {
    // Qt's own choice of font engine measures Liberation Sans as the layout was measured.
}

void HintForPlatform(QFont& /*font*/) {
    // The platform's default hinting.
}

} // namespace tovrane
