// A fresh process that starts as the program starts (the application, the three windows, the
// main window shown until it is exposed and drawn once) and ends at once, or, with "bare", shows a
// bare window of the main window's size instead, or with "text" the same window showing one line of
// text: what the start-up benchmark runs, one process a start.
#include "app/form1.h"
#include "app/program_main.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    if (bare || text) {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setFixedSize(716, 618);
        // The first text drawn sets up the desktop's fonts, which a bare window never does.
        QLabel line(text ? QStringLiteral("Configure Router.[Interfaces]") : QString(), &window);
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        // Drawn once, as the first screen a user sees.
        window.repaint();
        return exposed ? 0 : 1;
    }
    QApplication::setApplicationName(QStringLiteral("Veyo NOSKA QTV"));
    QApplication::setOrganizationName(QStringLiteral("Veyo"));
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    CreateWindows();
    Form1->show();
    const bool exposed = QTest::qWaitForWindowExposed(Form1);
    Form1->repaint();
    DestroyWindows();
    return exposed ? 0 : 1;
}
