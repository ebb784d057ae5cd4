#include "window/application.h"

#include "window/faces.h"

namespace tovrane {

QString AppId() {
    return QStringLiteral(TOVRANE_APP_ID);
}

TApplication::TApplication(int& argc, char** argv) {
    ChooseFontEngine();
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setDesktopFileName(AppId());
    // Every control without a face of its own is drawn in the window's; made the
    // application's font before any control exists, Qt resolves no other family at start-up.
    QApplication::setFont(WindowFont());
}

TApplication::~TApplication() = default;

int TApplication::Run() {
    return QApplication::exec();
}

} // namespace tovrane
