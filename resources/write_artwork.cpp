// Writes the program's artwork, drawn by its own artwork code, as files for the build:
//   write_artwork icon <file.png> <size>   the icon of the desktop entry at that size
//   write_artwork picture <name> <file>    a picture the start shows, as its raw 32-bit pixels,
//                                          which the program shows without drawing or decoding
#include "resources/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString what = QString::fromLocal8Bit(argv[1]);
    if (what == QLatin1String("icon")) {
        const int size = QString::fromLocal8Bit(argv[3]).toInt();
        if (size <= 0)
            return 2;
        return DrawProgramIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    if (what == QLatin1String("picture")) {
        const QImage image = DrawBuiltArtwork(QString::fromLocal8Bit(argv[2]));
        if (image.isNull())
            return 2;
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        return out.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes &&
                       out.flush()
                   ? 0
                   : 1;
    }
    return 2;
}
