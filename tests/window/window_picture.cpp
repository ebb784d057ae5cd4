// Draws the window as it first opens into a PNG file, on the platform Qt runs on (offscreen
// where the browser's page is compared with it):
//
//   window_picture FILE.png
//
// The browser's page must show the same picture (tests/web/page_test.py).
#include <cstdio>

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

#include "window/application.h"
#include "window/form_tovrane.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: window_picture FILE.png\n", stderr);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    tovrane::TApplication application(argc, argv);
    tovrane::TFormTovrane form;
    form.show();
    QCoreApplication::processEvents();
    if (!form.grab().save(file, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
