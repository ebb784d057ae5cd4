// How a press's words reach a screen reader on a desktop: through Qt's accessibility.
#include "window/announcer.h"

#include <QAccessible>

// Qt 6.8 tells a screen reader words to say without any object shown for them.
#define TOVRANE_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace tovrane {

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
