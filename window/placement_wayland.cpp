// Where the window opens on Wayland, where the compositor places windows.
#include "window/placement.h"

#include <QMetaObject>
#include <QWidget>

#include "window/frame_source.h"

namespace tovrane {

void TPlacement::PlaceOnWayland() {
    // The compositor places the window, and the output's free area is never told (the
    // available geometry is the whole output, panels and all). A window that would not fit
    // there even without a frame asks to be maximised now, before its first frame, so
    // that the compositor's first answer is already the size it fits: asked for later, some
    // compositors (mutter) meet the window's first frame at its own size and keep it so,
    // off the output. Qt's own frame, where the compositor draws none, is known once Qt has
    // shown the window, before the compositor has sized it: from there, a window that still
    // would not fit with its frame asks to be maximised then; one that fits keeps its size.
    if (Inside(QMarginsF()).size() != wanted_) {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        return;
    }
    QMetaObject::invokeMethod(
        &window_,
        [this] {
            // A frame the compositor draws itself is not told: a usual one stands for it.
            const QMarginsF frame = frame_->Frame().value_or(QMarginsF(kUsualFrame));
            if (Inside(frame).size() != wanted_)
                window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
}

} // namespace tovrane
