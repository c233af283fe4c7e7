#include "platform/line_file.h"

#include "platform/errors.h"

#include <QDir>
#include <QSaveFile>

QByteArray EncodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    return bytes;
}

void WriteLinesFile(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    auto fail = [&path, &file]() {
        return FileError(QStringLiteral("Cannot create file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    const QByteArray bytes = EncodeLines(lines);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw fail();
    }
    if (!file.commit())
        throw fail();
}
