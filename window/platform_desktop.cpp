// On a desktop the system's fonts serve, and the window is a desktop's usual window.
#include "window/platform.h"

namespace tovrane {

void BringFonts() {}

void FitToPlatform(QWidget& /*window*/, QScrollArea& /*scroller*/) {}

} // namespace tovrane
