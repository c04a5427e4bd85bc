// Tarnwelder: the start screen, then the main window.
#include "core/MachineState.h"
#include "mainwindow/gui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tw::MainWindow window;
    window.show();
    return app.exec();
}
