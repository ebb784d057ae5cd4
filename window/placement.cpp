// Where the window opens, on any window system; what each one tells of the frame is in
// frame_source*.cpp, and Wayland's placement in placement_wayland.cpp.
#include "window/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "window/frame_source.h"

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

TPlacement::TPlacement(QWidget& window, QSize wanted) : window_(window), wanted_(wanted) {
    window_.resize(wanted_);
    frame_ = AskFrame(window_);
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
        PlaceOnWayland();
        return;
    }
    const QMarginsF frame = frame_->Frame().value_or(QMarginsF(kUsualFrameMargins));
    // The inside's place, not the frame's: the window manager keeps it where it is asked.
    window_.setGeometry(Inside(frame));
    PlaceAgainForAnotherFrame(frame);
}

void TPlacement::PlaceAgainForAnotherFrame(QMarginsF used) {
    frame_->WatchOnce(window_, [this, used] {
        const std::optional<QMarginsF> told = frame_->Frame();
        if (!told || *told == used) {
            // The answer the window was placed for, told again (or taken back): wait on.
            PlaceAgainForAnotherFrame(used);
            return;
        }
        const QRect corrected = Inside(*told);
        if (corrected != window_.geometry())
            window_.setGeometry(corrected);
    });
}

} // namespace tovrane
