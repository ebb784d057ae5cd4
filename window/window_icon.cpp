// The program's icon on its window, given after the first paint.
#include "window/window_icon.h"

#include <cstddef>

#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include "window/window_icon_bitmaps.h"

namespace tovrane {

namespace {

// Watches a window for its first paint, then gives it the icon and goes.
class IconAfterFirstPaint final : public QObject {
    Q_OBJECT

  public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // After the paint event has been handled and its frame flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window_.setWindowIcon(ProgramIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
};

} // namespace

QIcon ProgramIcon() {
    // The bitmaps are plain pixels, shown as they are: reading PNGs through Qt's image
    // readers (the search for their plugins, the decoder) would cost more memory than all
    // the bitmaps together.
    QIcon icon;
    for (const WindowIconBitmap& bitmap : kWindowIconBitmaps) {
        if (bitmap.size <= 0 ||
            bitmap.argb.size() != static_cast<std::size_t>(bitmap.size) * bitmap.size) {
            continue;
        }
        // The image reads the built-in pixels where they are; the pixmap is its copy.
        const QImage image(reinterpret_cast<const uchar*>(bitmap.argb.data()), bitmap.size,
                           bitmap.size, bitmap.size * qsizetype{4}, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void GiveIconAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new IconAfterFirstPaint(window));
}

} // namespace tovrane

#include "window_icon.moc"
