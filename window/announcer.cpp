// The announcer and the words it says for a press.
#include "window/announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "window/controls.h"
#include "window/sheet_controls.h"

// Qt 6.8 tells a screen reader words to say without any object shown for them.
#define TOVRANE_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace tovrane {

TNotice::TNotice(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

TAnnouncer::TAnnouncer(QWidget& window) : window_(window) {
#if !TOVRANE_ANNOUNCEMENTS
    notice_ = new TNotice(window_);
#endif
}

void TAnnouncer::Say(const QString& words) {
#if TOVRANE_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent announcement(&window_, words);
    QAccessible::updateAccessibility(&announcement);
#else
    notice_->setAccessibleName(words);
    notice_->hide();
    notice_->show();
#endif
}

QString AnnouncedWords(const std::vector<Field>& written, const TSheetControls& sheet) {
    QStringList parts;
    for (const Field field : written) {
        const QWidget* control = sheet.ControlOf(field);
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
    return parts.isEmpty() ? QStringLiteral("No change") : parts.join(QStringLiteral(", "));
}

} // namespace tovrane
