#include "app/files_register.h"

#include "platform/errors.h"
#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lines of the bytes, without their line ends.
QList<QByteArrayView> SplitLines(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The piece after a final line end (or of no bytes at all) is no line.
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

QVector<SavedFileEntry> EntriesOfLines(const QList<QByteArrayView>& lines) {
    QVector<SavedFileEntry> entries;
    entries.reserve(lines.size());
    const int lineCount = int(lines.size());
    for (int k = 0; k < lineCount; ++k) {
        SavedFileEntry entry;
        // A line's own leading U+FEFF is part of its text: the file's byte-order mark is gone
        // already.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        QString line = utf8(lines.at(k));
        if (utf8.hasError()) {
            line = QString::fromLatin1(lines.at(k));
            entry.latin1 = true;
        }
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

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return qt_error_string(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a regular file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a pipe, not a regular file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a regular file.");
    return QStringLiteral("It is no regular file.");
}

} // namespace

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
    return EntriesOfLines(SplitLines(bytes));
}

QStringList FilesRegisterLines(const QVector<SavedFileEntry>& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const SavedFileEntry& entry : entries)
        lines.append(entry.path + QLatin1Char('|') + entry.dateText);
    return lines;
}

QByteArray FilesRegisterBytes(const QVector<SavedFileEntry>& entries) {
    QByteArray bytes;
    for (const SavedFileEntry& entry : entries) {
        const QString line = entry.path + QLatin1Char('|') + entry.dateText;
        bytes += entry.latin1 ? line.toLatin1() : line.toUtf8();
        bytes += "\r\n";
    }
    // A first line that begins with the byte-order mark's bytes gets a mark before it, so the
    // reader takes that one away and not the line's own.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString FilesRegisterRefusal(const QString& path) {
    QString character;
    if (path.contains(QLatin1Char('|')))
        character = QStringLiteral("the character \"|\"");
    else if (path.contains(QLatin1Char('\n')))
        character = QStringLiteral("a line break (LF)");
    else if (path.contains(QLatin1Char('\r')))
        character = QStringLiteral("a line break (CR)");
    else
        return {};
    return QStringLiteral("Cannot save \"%1\": the list of saved files cannot hold a file name "
                          "with %2. Choose a name without it; nothing was written.")
        .arg(QDir::toNativeSeparators(path), character);
}

QVector<SavedFileEntry> LoadFilesRegisterFile(const QString& path) {
    auto fail = [&path](const QString& reason) {
        return FileError(QStringLiteral("Cannot read file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    };
    // Opened without waiting, so a pipe of that name cannot hold up the start; only a regular
    // file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw fail(qt_error_string(errno));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fail(file.errorString());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw fail(qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        throw fail(KindOf(st.st_mode) + QStringLiteral(" The list of saved files is not loaded."));
    const QString tooLarge =
        QStringLiteral("It is larger than 64 MB, far more than any list of saved files; it is "
                       "not loaded.");
    if (st.st_size > kFilesRegisterMaxBytes)
        throw fail(tooLarge);
    const QByteArray bytes = file.read(kFilesRegisterMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    if (bytes.size() > kFilesRegisterMaxBytes)
        throw fail(tooLarge);
    const QList<QByteArrayView> lines = SplitLines(bytes);
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines.at(k).size() > kFilesRegisterMaxLine)
            throw fail(QStringLiteral("Line %1 is longer than 64 KB, far more than any file "
                                      "path; the list is not loaded.")
                           .arg(k + 1));
    return EntriesOfLines(lines);
}

void SaveFilesRegisterFile(const QString& path, const QVector<SavedFileEntry>& entries) {
    // Written whole or not at all, even where its folder takes no new file.
    WriteFileBytes(path, FilesRegisterBytes(entries), InPlace::Never);
}

void RemoveStaleRegisterTemporaries(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    const QRegularExpression temporary(QLatin1Char('^') +
                                       QRegularExpression::escape(info.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!temporary.match(name).hasMatch())
            continue;
        const QFileInfo candidate(folder.filePath(name));
        if (candidate.lastModified().secsTo(now) >= 60)
            QFile::remove(candidate.filePath());
    }
}
