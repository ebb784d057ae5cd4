// Where the window opens on Wayland, where the compositor places windows.
#include "window/placement.h"

#include <optional>

#include <QMetaObject>
#include <QWidget>

#include "window/frame_source.h"

namespace tovrane {

namespace {

// The frames usual on Wayland, as large as the largest: Qt's own (a 3 px border and a 30 px
// caption) where the compositor draws none, as mutter and weston; the compositor's where it
// draws one, which is not told to the window, KWin's Breeze the tallest (a 37 px caption).
// Taken smaller, a window a few pixels too tall for the output would keep its size and lose
// its caption off the top; taken larger, one that just fits is maximised, which still shows
// all of it.
constexpr QMargins kWaylandFrame(3, 37, 3, 3);

} // namespace

void TPlacement::PlaceOnWayland() {
    // The compositor places the window, and the output's free area is never told (the
    // available geometry is the whole output, panels and all). A window that would not fit
    // there with a usual frame asks to be maximised now, before its first frame, so that the
    // compositor's first answer is already the size it fits: asked for later, mutter and KWin
    // may meet the window's first frame at its own size and keep it so, off the output or cut
    // by the compositor. Qt's own frame, where the compositor draws none, is known once Qt
    // has shown the window: a window that would still not fit with a larger one asks then.
    if (Inside(QMarginsF(kWaylandFrame)).size() != wanted_) {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        return;
    }
    QMetaObject::invokeMethod(
        &window_,
        [this] {
            if (const std::optional<QMarginsF> frame = frame_->Frame();
                frame && Inside(*frame).size() != wanted_)
                window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
}

} // namespace tovrane
