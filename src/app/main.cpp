#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tarnwelder");
    window.resize(866, 677);
    window.show();
    return app.exec();
}
