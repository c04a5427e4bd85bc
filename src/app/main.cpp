// Tarnwelder: the start screen reads the language setting and, after its
// timer, loads the main window, hides itself and shows the main window.
#include "core/gui/SettingsStore.h"
#include "core/gui/StartScreen.h"
#include "mainwindow/gui/MainWindow.h"
#include "workfiles/WorkFileWriter.h"

#include <QApplication>

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    tw::installSystemSettingStore();
    tw::StartScreen start([] { return new tw::MainWindow; });
    start.start();
    return app.exec();
}
