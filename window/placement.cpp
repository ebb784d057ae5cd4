// Where the window opens, on any window system; the X11 part is in placement_x11.cpp.
#include "window/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef TOVRANE_X11
#include "window/placement_x11.h"
#endif

namespace tovrane {

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// One side: the size that fits and the place that centres the frame, kept inside the area.
struct Span {
    int start;
    int length;
};

Span CentredSpan(qreal area_start, qreal area_length, qreal before, qreal after, int wanted,
                 qreal pixel) {
    const qreal room = area_length - before - after;
    int length = wanted;
    if (wanted > room)
        length = std::max(1, static_cast<int>(std::floor(room - pixel)));
    const qreal ideal = area_start + (area_length - (length + before + after)) / 2 + before;
    const int lowest = static_cast<int>(std::ceil(area_start + before));
    const int highest = static_cast<int>(std::floor(area_start + area_length - after - length));
    int start = static_cast<int>(std::lround(ideal));
    // An area too small even for the frame: its top left wins, so the caption shows.
    start = std::max(std::min(start, highest), lowest);
    return {start, length};
}

} // namespace

QRect CentredInside(const QRectF& available, const QMarginsF& frame, QSize wanted, qreal pixel) {
    const Span across = CentredSpan(available.x(), available.width(), frame.left(), frame.right(),
                                    wanted.width(), pixel);
    const Span down = CentredSpan(available.y(), available.height(), frame.top(), frame.bottom(),
                                  wanted.height(), pixel);
    return {across.start, down.start, across.length, down.length};
}

#ifndef TOVRANE_X11

class TPlacement::FrameQuery {};

#endif

TPlacement::TPlacement(QWidget& window, QSize wanted) : window_(window), wanted_(wanted) {
    window_.resize(wanted_);
#ifdef TOVRANE_X11
    // The window exists from here on, so the window manager can work out its frame while
    // the rest of the window is built.
    query_ = FrameQuery::Ask(window_);
#endif
}

TPlacement::~TPlacement() = default;

QRect TPlacement::Inside(const QMarginsF& frame) const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr)
        return {window_.pos(), wanted_};
    const qreal ratio = window_.devicePixelRatioF();
    return CentredInside(QRectF(screen->availableGeometry()), frame, wanted_, 1 / ratio);
}

void TPlacement::Place() {
    if (OnWayland()) {
        // The compositor places the window, and the output's free area is never told (the
        // available geometry is the whole output, panels and all). Qt's own frame, where the
        // compositor draws none, is known once Qt has shown the window, before the compositor
        // has sized it: from there, a window that would not fit with its frame asks to be
        // maximised, so that the compositor fits it to the room it has; one that fits keeps
        // its size.
        QMetaObject::invokeMethod(
            &window_,
            [this] {
                const QWindow* handle = window_.windowHandle();
                // A frame the compositor draws itself is not told: a usual one stands for it.
                const QMarginsF frame(handle != nullptr && !handle->frameMargins().isNull()
                                          ? handle->frameMargins()
                                          : kUsualFrame);
                if (Inside(frame).size() != wanted_)
                    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
            },
            Qt::QueuedConnection);
        return;
    }
    const qreal ratio = window_.devicePixelRatioF();
    QMarginsF frame(kUsualFrame);
    bool frame_known = false;
#ifdef TOVRANE_X11
    if (query_) {
        if (const std::optional<QMarginsF> extents = query_->Extents()) {
            frame = *extents / ratio;
            frame_known = true;
        }
    }
#endif
    if (!frame_known && query_ == nullptr) {
        // Windows knows the frame as soon as the window exists.
        if (const QWindow* handle = window_.windowHandle();
            handle != nullptr && !handle->frameMargins().isNull()) {
            frame = QMarginsF(handle->frameMargins());
            frame_known = true;
        }
    }

    const QRect inside = Inside(frame);
    // The inside's place, not the frame's: the window manager keeps it where it is asked.
    window_.setGeometry(inside);

#ifdef TOVRANE_X11
    if (query_ && !frame_known) {
        query_->WatchOnce(window_, [this, ratio] {
            if (const std::optional<QMarginsF> extents = query_->Extents()) {
                const QRect corrected = Inside(*extents / ratio);
                if (corrected != window_.geometry())
                    window_.setGeometry(corrected);
            }
        });
    }
#else
    (void)ratio;
#endif
}

} // namespace tovrane
