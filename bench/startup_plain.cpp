// The yardstick for start-up: a plain Qt window of Tovrane's size showing one label, so
// that the font database loads as in any program that draws text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(663, 418);
    QLabel label("Tovrane", &window);
    label.move(192, 0);
    tovrane::bench::ReportFirstPaint(window);
    window.show();
    return application.exec();
}
