// The floor of the start-up figures: a bare Qt window with a text box, built
// with the same flags as the programs, linking nothing but Qt Widgets.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "firstpaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(693, 540);
    bench::FirstPaint paint(&window);
    window.show();
    return app.exec();
}
