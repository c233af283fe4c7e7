// Writes the program's icon, drawn by the program's own artwork code, as a PNG file for the
// desktop entry: write_icon <file> <size>.
#include "resources/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    return ProgramIcon().pixmap(size, size).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
