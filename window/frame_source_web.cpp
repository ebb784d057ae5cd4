// In a browser: the window has no frame of its own, the page around it is its frame.
#include "window/frame_source.h"

#include <QWidget>

namespace tovrane {

namespace {

class TNoFrame final : public TFrameSource {
  public:
    std::optional<QMarginsF> Frame() const override { return QMarginsF(); }
    void WatchOnce(QWidget& /*context*/, std::function<void()> /*known*/) override {}
};

} // namespace

std::unique_ptr<TFrameSource> AskFrame(QWidget& window) {
    // Qt draws a title bar and a border round a browser's window unless told not to.
    window.setWindowFlag(Qt::FramelessWindowHint);
    return std::make_unique<TNoFrame>();
}

} // namespace tovrane
