// Tovrane's start-up as the program does it, reporting at the window's first paint.

#include "bench/first_paint.h"
#include "window/application.h"
#include "window/form_tovrane.h"

int main(int argc, char** argv) {
    tovrane::TApplication application(argc, argv);
    tovrane::TFormTovrane form;
    tovrane::bench::ReportFirstPaint(form);
    form.show();
    return application.Run();
}
