// The program's icon on its window, given after the first paint.
#include "window/window_icon.h"

#include <QDir>
#include <QEvent>
#include <QMetaObject>
#include <QString>
#include <QStringView>
#include <QWidget>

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
    // Each bitmap's size is in its name, so none is decoded before it is asked for.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("tovrane-*.png"));
    for (const QString& name : icons.entryList()) {
        const int size = QStringView(name).sliced(8).chopped(4).toInt();
        icon.addFile(icons.filePath(name), QSize(size, size));
    }
    return icon;
}

void GiveIconAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new IconAfterFirstPaint(window));
}

} // namespace tovrane

#include "window_icon.moc"
