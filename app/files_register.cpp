#include "app/files_register.h"

#include "platform/errors.h"
#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

QString FilesRegisterFileName() {
    return QStringLiteral("files_saved.ini");
}

QString SavedFileNumber(int line, int lineCount) {
    const int width = lineCount > 100 ? 3 : 2;
    return QStringLiteral("%1").arg(line, width, 10, QLatin1Char('0'));
}

QString NextSavedFileNumber(int count) {
    return QString::number(count + 1);
}

QVector<SavedFileEntry> ParseFilesRegister(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // split() leaves an empty piece after a final line end (and for no bytes at all); that
    // piece is no line.
    if (lines.constLast().isEmpty())
        lines.removeLast();

    QVector<SavedFileEntry> entries;
    entries.reserve(lines.size());
    const int lineCount = int(lines.size());
    for (int k = 0; k < lineCount; ++k) {
        QByteArray raw = lines.at(k);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromLocal8Bit(raw);
        SavedFileEntry entry;
        entry.number = SavedFileNumber(k + 1, lineCount);
        const auto bar = line.indexOf(QLatin1Char('|'));
        if (bar < 0) {
            entry.dateText = line;
        } else {
            entry.path = line.left(bar);
            entry.dateText = line.mid(bar + 1);
        }
        if (entry.dateText.isEmpty())
            entry.dateText = QStringLiteral("N/A");
        entries.append(entry);
    }
    return entries;
}

QStringList FilesRegisterLines(const QVector<SavedFileEntry>& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const SavedFileEntry& entry : entries)
        lines.append(entry.path + QLatin1Char('|') + entry.dateText);
    return lines;
}

QVector<SavedFileEntry> LoadFilesRegisterFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    auto fail = [&path](const QString& reason) {
        return FileError(QStringLiteral("Cannot read file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    };
    // QFile refuses a folder without saying why.
    if (QFileInfo(path).isDir())
        throw fail(qt_error_string(EISDIR));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fail(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    return ParseFilesRegister(bytes);
}

void SaveFilesRegisterFile(const QString& path, const QVector<SavedFileEntry>& entries) {
    WriteLinesFile(path, FilesRegisterLines(entries));
}
