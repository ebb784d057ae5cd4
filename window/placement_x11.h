#pragma once

// Placement on X11: the frame the window manager will draw, asked for as soon as the window
// exists and read from the window's _NET_FRAME_EXTENTS. Built only where Qt has xcb.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QMarginsF>
#include <QPointer>
#include <QWidget>

#include "window/placement.h"

struct xcb_connection_t;

namespace tovrane {

class TPlacement::FrameQuery final : public QAbstractNativeEventFilter {
  public:
    // Asks the window manager for the frame of `window`; nothing when the program does not
    // run on X11.
    static std::unique_ptr<FrameQuery> Ask(QWidget& window);

    ~FrameQuery() override;
    FrameQuery(const FrameQuery&) = delete;
    FrameQuery& operator=(const FrameQuery&) = delete;

    // The frame in device pixels, once the window manager has said it.
    std::optional<QMarginsF> Extents() const;

    // Calls `known` once, from the event loop, when the window manager next sets the frame.
    void WatchOnce(QWidget& context, std::function<void()> known);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    FrameQuery(QWidget& window, xcb_connection_t& connection);
    void StopWatching();

    xcb_connection_t& connection_;
    std::uint32_t window_;
    std::uint32_t extents_ = 0; // the atom _NET_FRAME_EXTENTS, or none
    bool watching_ = false;
    QPointer<QWidget> context_;
    std::function<void()> known_;
};

} // namespace tovrane
