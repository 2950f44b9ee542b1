// The start-up benchmark's floor as a program of its own, linked to Qt Widgets
// alone, so that its start loads only what any Qt window loads.
#include "PlainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    BuildPlainWindow(window);
    window.show();
    return application.exec();
}
