// The frame Qt reports for a window's handle, on any platform.
#include "window/frame_source.h"

#include <QWidget>
#include <QWindow>

namespace tovrane {

namespace {

class THandleFrame final : public TFrameSource {
  public:
    explicit THandleFrame(QWidget& window) : window_(window) {}

    std::optional<QMarginsF> Frame() const override {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || handle->frameMargins().isNull())
            return std::nullopt;
        return QMarginsF(handle->frameMargins());
    }

    void WatchOnce(QWidget& /*context*/, std::function<void()> /*known*/) override {}

  private:
    QWidget& window_;
};

} // namespace

std::unique_ptr<TFrameSource> HandleFrame(QWidget& window) {
    return std::make_unique<THandleFrame>(window);
}

} // namespace tovrane
