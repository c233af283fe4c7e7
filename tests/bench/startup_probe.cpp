// A fresh process that starts as the program starts (the application, the three windows, the
// main window shown until it is exposed, which draws it) and ends at once, or, with "bare", shows a
// bare window of the main window's size instead, or with "text" the same window showing one line of
// text: what the start-up benchmark runs, one process a start.
#include "app/form1.h"
#include "app/program_main.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

// Sees whether the window was drawn: the expose draws the whole window, so the start is
// measured up to its first screen and no further.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(object, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    if (bare || text) {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setFixedSize(716, 618);
        // Shown, even the empty label asks for a font, so the bare window too sets up the
        // desktop's fonts, as any window with a control does.
        QLabel line(text ? QStringLiteral("Configure Router.[Interfaces]") : QString(), &window);
        PaintSeen painted;
        window.installEventFilter(&painted);
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        return exposed && painted.seen ? 0 : 1;
    }
    SetUpApplication();
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    CreateWindows();
    PaintSeen painted;
    Form1->installEventFilter(&painted);
    Form1->show();
    const bool exposed = QTest::qWaitForWindowExposed(Form1);
    const bool drawn = painted.seen;
    DestroyWindows();
    return exposed && drawn ? 0 : 1;
}
