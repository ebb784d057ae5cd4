// The announcer: Qt's announcements, or a notification shown anew for each press.
#include "window/announcer.h"

#include <QAccessible>

// Qt 6.8 tells a screen reader words to say without any object shown for them.
#define TOVRANE_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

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

} // namespace tovrane
