#pragma once

// The frame the window system draws around the window, as each one tells it. Which source a
// window gets is decided by the file CMake builds for the platform: frame_source_x11.cpp
// where Qt has xcb (the window manager is asked, on X11; the window's own report otherwise),
// frame_source_window.cpp elsewhere (the window's own report: Windows knows the frame as
// soon as the window exists).

#include <functional>
#include <memory>
#include <optional>

#include <QMarginsF>

class QWidget;

namespace tovrane {

class TFrameSource {
  public:
    virtual ~TFrameSource() = default;

    // The frame, in the window's units, where the window system has told it.
    virtual std::optional<QMarginsF> Frame() const = 0;

    // Calls `known` once, from the event loop, when the window system tells the frame later
    // (X11's window manager, once it has framed the window); never where it does not.
    virtual void WatchOnce(QWidget& context, std::function<void()> known) = 0;
};

// The source for `window`, made as soon as the window exists, so that the window system can
// work out the frame while the rest of the window is built.
std::unique_ptr<TFrameSource> AskFrame(QWidget& window);

// The frame Qt reports for the window's own handle, once it has one: Windows' from the start,
// Qt's own decoration on Wayland once shown, none before.
std::unique_ptr<TFrameSource> HandleFrame(QWidget& window);

} // namespace tovrane
