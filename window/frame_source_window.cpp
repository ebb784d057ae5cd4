// Where Qt has no X11 (Windows): the frame is what Qt reports for the window's handle.
#include "window/frame_source.h"

namespace tovrane {

std::unique_ptr<TFrameSource> AskFrame(QWidget& window) {
    return HandleFrame(window);
}

} // namespace tovrane
