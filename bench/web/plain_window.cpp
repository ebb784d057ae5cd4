// A plain Qt window of the sheet's size showing one label, as in the browser the program's
// window shows: without a frame, filling the page's element.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 663, 418);
    QLabel label("Tovrane", &window);
    label.move(192, 0);
    window.show();
    return application.exec();
}
