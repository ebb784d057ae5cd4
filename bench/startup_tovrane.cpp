// Tovrane's start-up as the program does it, reporting at the window's first paint.

#include <QApplication>

#include "bench/first_paint.h"
#include "window/faces.h"
#include "window/form_tovrane.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(tovrane::WindowFont());
    tovrane::TFormTovrane form;
    tovrane::bench::ReportFirstPaint(form);
    form.show();
    return application.exec();
}
