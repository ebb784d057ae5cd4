#pragma once

// Where the window opens: centred on its screen's free area with its frame, never larger
// than that area holds (the content scrolls both ways).

#include <memory>

#include <QMargins>
#include <QMarginsF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "layout/controls.h"

class QWidget;

namespace tovrane {

class TFrameSource;

// What a window manager usually draws around a sizeable window (layout/controls.h): the
// window's size with its frame is measured with this frame, and it stands for the real one
// until the window system tells that.
inline constexpr QMargins kUsualFrameMargins(kUsualFrame.left, kUsualFrame.top, kUsualFrame.right,
                                             kUsualFrame.bottom);

// The inside of a window whose frame has the given margins: `wanted` or smaller, so that the
// whole frame fits on `available`, and placed so that the frame's centre is the area's
// centre. Sizes and places are in the window's units; the margins may be fractions of one
// (a frame of whole device pixels at a scale factor of 1.5), and `pixel` is one device pixel
// in those units: the place and size are rounded to device pixels when shown, so a window
// cut down to fit keeps one pixel of room for that.
QRect CentredInside(const QRectF& available, const QMarginsF& frame, QSize wanted, qreal pixel);

// Opens a top-level window centred on its screen's available area, at most as large as
// that area holds with the window's frame. It is made with the window, before the window
// is shown, and places it at the first show.
//
// The frame is the window system's (frame_source.h). Where it is known once the window
// exists (Windows), it is taken from there. On X11 it is known only once the window manager
// has framed the window, so the window manager is asked for it as soon as the window exists,
// and the window opens placed for its answer, or for a usual frame where none has come by
// the first show. The first frame told after that which differs from it places the window
// once more, never again: some window managers answer early with no frame at all and then
// draw one (mutter). On Wayland the compositor
// places windows and never tells a panel's room (placement_wayland.cpp): the window keeps its
// size where it fits on the whole output with its frame, and opens maximised where it does
// not, so that the compositor fits it.
class TPlacement {
  public:
    TPlacement(QWidget& window, QSize wanted);
    ~TPlacement();
    TPlacement(const TPlacement&) = delete;
    TPlacement& operator=(const TPlacement&) = delete;

    // Sizes and places the window; for the first show.
    void Place();

  private:
    QRect Inside(const QMarginsF& frame) const;
    // Places the window once more for the first frame told that is not `used`.
    void PlaceAgainForAnotherFrame(QMarginsF used);
    // On Wayland, once Qt has shown the window: maximised where it does not fit.
    void PlaceOnWayland();

    QWidget& window_;
    QSize wanted_;
    std::unique_ptr<TFrameSource> frame_;
};

} // namespace tovrane
