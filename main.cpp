#include <QApplication>

#include "window/faces.h"
#include "window/form_tovrane.h"

int main(int argc, char* argv[]) {
    tovrane::ChooseFontEngine();
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("io.github.tovrane.Tovrane"));
    QApplication::setFont(tovrane::WindowFont());
    tovrane::TFormTovrane form;
    form.show();
    return application.exec();
}
