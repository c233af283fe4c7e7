// A fresh process that starts as the program starts (the application, the three windows, the
// main window shown until it is exposed) and ends at once, or, with "bare", shows a bare window
// of the main window's size instead: what the start-up benchmark runs, one process a start.
#include "app/form1.h"
#include "app/program_main.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    if (bare) {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setFixedSize(716, 618);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    QApplication::setApplicationName(QStringLiteral("Veyo NOSKA QTV"));
    QApplication::setOrganizationName(QStringLiteral("Veyo"));
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    CreateWindows();
    Form1->show();
    const bool exposed = QTest::qWaitForWindowExposed(Form1);
    DestroyWindows();
    return exposed ? 0 : 1;
}
