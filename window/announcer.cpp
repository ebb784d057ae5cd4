// The announcer and the words it says for a press.
#include "window/announcer.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "window/controls.h"
#include "window/sheet_controls.h"

namespace tovrane {

// Turns the fields a press wrote into one spoken line, and builds the hidden widget that can carry
// it. The words come from the controls' texts and accessible names at call time, so both must be
// up to date first.
TNotice::TNotice(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    // An explicit hide keeps Qt from showing this child along with its parent.
    hide();
}

QString AnnouncedWords(const std::vector<Field>& written, const TSheetControls& sheet) {
    QStringList parts;
    for (const Field field : written) {
        const QWidget* control = sheet.ControlOf(field);
        // A null control, or one neither label nor line edit, fails both casts and adds nothing.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                continue; // a notice cleared: nothing is shown, nothing to say
            parts << (Controls()[RowOf(field)].announced_with_name
                          ? label->accessibleName() + QLatin1Char(' ') + label->text()
                          : label->text());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            parts << edit->accessibleName() + QLatin1Char(' ') + edit->text();
        }
    }
    // Also reached when the press only cleared labels.
    return parts.isEmpty() ? QStringLiteral("No change") : parts.join(QStringLiteral(", "));
}

} // namespace tovrane
