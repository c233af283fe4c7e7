// Baseline of the wake-up count: a bare Qt window that does nothing, for
// scripts/count_wakeups.sh to measure beside the real program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(716, 600);
    window.show();
    return app.exec();
}
