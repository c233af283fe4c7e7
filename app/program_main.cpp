#include "app/program_main.h"

#include <QApplication>

TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
TPreviewForm* PreviewForm = nullptr;

void CreateWindows() {}
void DestroyWindows() {}

int ProgramMain(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veyo NOSKA QTV"));
    CreateWindows();
    const int rc = QApplication::exec();
    DestroyWindows();
    return rc;
}
