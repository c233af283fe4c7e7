// Writes the program's artwork, drawn by its own artwork code, as files for the build:
//   write_artwork icon <file.png> <size>   the icon of the desktop entry
//   write_artwork banner <file>            the main window's banner, as raw 32-bit pixels that
//                                          the program shows without decoding
#include "resources/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (what == QLatin1String("icon") && argc > 3) {
        const int size = QString::fromLocal8Bit(argv[3]).toInt();
        return ProgramIcon().pixmap(size, size).save(file, "PNG") ? 0 : 1;
    }
    if (what == QLatin1String("banner")) {
        const QImage image = DrawBannerPicture(BuiltBannerSize()).toImage().convertToFormat(
            QImage::Format_RGB32);
        QFile out(file);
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
