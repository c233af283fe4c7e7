#include "app/files_register.h"

#include "platform/errors.h"
#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Calls line(bytes) for every line of the register's bytes, in order, without its line end,
// until it returns false.
// CR LF, LF and CR alone end a line; the piece after a final line end (or of no bytes at all)
// is no line. The next LF and the next CR are each searched for once and kept until passed, so
// a file of CR alone costs no more than one of CR LF.
template <class Line> void ForEachLine(QByteArrayView bytes, Line&& line) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    const auto next = [data, size](char c, qsizetype from) {
        const void* found = std::memchr(data + from, c, size_t(size - from));
        return found ? static_cast<const char*>(found) - data : size;
    };
    qsizetype lf = -1;
    qsizetype cr = -1;
    qsizetype start = 0;
    while (start < size) {
        if (lf < start)
            lf = next('\n', start);
        if (cr < start)
            cr = next('\r', start);
        const qsizetype end = std::min(lf, cr);
        if (!line(QByteArrayView(data + start, end - start)) || end == size)
            break;
        start = end + 1;
        if (data[end] == '\r' && start < size && data[start] == '\n')
            ++start;
    }
}

// ASCII reads the same as UTF-8 and as Latin-1: most lines are, and need no decoder.
bool IsAscii(QByteArrayView bytes) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < n; ++i)
        if (uchar(p[i]) & 0x80)
            return false;
    return true;
}

// The line (part of file) in its written-back form, and the encoding it was read in.
void ReadLine(const QByteArray& file, QByteArrayView bytes, SavedFileLine& line) {
    // The written form is the bytes as read unless the line lacks a "|" or a date text. A
    // line's own leading U+FEFF is part of its text: the file's byte-order mark is gone already.
    if (!IsAscii(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        line.latin1 = utf8.hasError();
    }
    // "|" is one byte in UTF-8 and in Latin-1, and no byte of another character. A line
    // without "|" is all date text, and an empty date text reads "N/A": the line keeps the
    // bytes read and says so, so no line costs bytes of its own.
    const qsizetype bar = bytes.indexOf('|');
    line.bytes = file;
    line.start = bytes.data() - file.constData();
    line.size = bytes.size();
    line.barFirst = bar < 0;
    line.naAfter = bar < 0 ? bytes.isEmpty() : bar + 1 == bytes.size();
}

// Why a register's lines were not all handed over: the first line longer than the limit, or
// a line beyond the limit of rows.
struct ReadStop {
    int tooLong = 0;
    bool tooMany = false;
};

// Hands every line of file to reader, numbered as the whole file numbers them; or stops at the
// first line longer than maxLine or the first beyond maxRows (0: no limit) and says so. The first
// 100 lines wait until it is known whether more follow, which widens every number; the rest go
// straight on, so the bytes are read in one pass.
ReadStop ReadLines(const QByteArray& file, qsizetype maxLine, int maxRows,
                   const FilesRegisterLineReader& reader) {
    constexpr int kNarrowLines = 100;
    QList<SavedFileLine> waiting;
    int k = 0;
    ReadStop stop;
    const auto handOver = [&waiting, &reader](bool wide) {
        for (SavedFileLine& line : waiting) {
            line.wideNumbers = wide;
            reader(std::move(line));
        }
        waiting.clear();
    };
    ForEachLine(file, [&](QByteArrayView bytes) {
        ++k;
        if (maxLine > 0 && bytes.size() > maxLine) {
            stop.tooLong = k;
            return false;
        }
        if (maxRows > 0 && k > maxRows) {
            stop.tooMany = true;
            return false;
        }
        SavedFileLine line;
        line.line = k;
        ReadLine(file, bytes, line);
        if (k <= kNarrowLines) {
            waiting.append(std::move(line));
            return true;
        }
        if (k == kNarrowLines + 1)
            handOver(true);
        line.wideNumbers = true;
        reader(std::move(line));
        return true;
    });
    if (stop.tooLong == 0 && !stop.tooMany)
        handOver(false);
    return stop;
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

namespace {

QString NumberOfWidth(int line, int width) {
    if (line < 0)
        return QStringLiteral("%1").arg(line, width, 10, QLatin1Char('0'));
    // Every row of a register has one: written by hand, it costs one allocation.
    char16_t digits[16];
    char16_t* const end = digits + 16;
    char16_t* first = end;
    for (unsigned value = unsigned(line); value != 0 || first == end; value /= 10)
        *--first = char16_t(u'0' + value % 10);
    while (end - first < width)
        *--first = u'0';
    return QString(reinterpret_cast<const QChar*>(first), end - first);
}

} // namespace

QString SavedFileNumber(int line, int lineCount) {
    return NumberOfWidth(line, lineCount > 100 ? 3 : 2);
}

QString SavedFileNumber(const SavedFileLine& line) {
    return NumberOfWidth(line.line, line.wideNumbers ? 3 : 2);
}

QString NextSavedFileNumber(int count) {
    return QString::number(count + 1);
}

SavedFileEntry EntryOfLine(const SavedFileLine& line) {
    // One decoding of the line for both cells.
    const QString text = line.text();
    const auto bar = text.indexOf(QLatin1Char('|'));
    return {SavedFileNumber(line), text.left(bar), text.mid(bar + 1), line.latin1};
}

void ReadFilesRegisterLines(const QByteArray& bytes, const FilesRegisterLineReader& reader) {
    ReadLines(bytes, 0, 0, reader);
}

QVector<SavedFileEntry> ParseFilesRegister(const QByteArray& bytes) {
    QVector<SavedFileEntry> entries;
    ReadLines(bytes, 0, 0, [&entries](SavedFileLine&& line) { entries.append(EntryOfLine(line)); });
    return entries;
}

QStringList FilesRegisterLines(const QVector<SavedFileEntry>& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const SavedFileEntry& entry : entries)
        lines.append(entry.path + QLatin1Char('|') + entry.dateText);
    return lines;
}

namespace {

// Appends text in UTF-8, or in Latin-1 for a row read so, and then end, if any. The encoder
// writes into the bytes themselves, without a converted copy per line; for a text it cannot
// encode (a lone surrogate) it gives way to toUtf8, so that text keeps the bytes it always had.
void AppendText(QByteArray& bytes, QStringView text, bool latin1, QByteArrayView end = {}) {
    const qsizetype at = bytes.size();
    if (!latin1) {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        bytes.resize(at + utf8.requiredSpace(text.size()) + end.size());
        char* out = utf8.appendToBuffer(bytes.data() + at, text);
        if (!utf8.hasError()) {
            if (!end.isEmpty())
                std::memcpy(out, end.data(), size_t(end.size()));
            bytes.truncate(out + end.size() - bytes.constData());
            return;
        }
        bytes.truncate(at);
    }
    bytes += latin1 ? text.toLatin1() : text.toUtf8();
    bytes += end;
}

} // namespace

void AppendFilesRegisterLine(QByteArray& bytes, const SavedFileLine& line) {
    line.AppendWritten(bytes);
    bytes.append("\r\n", 2);
}

SavedFileLine FilesRegisterLineOf(QStringView path, QStringView dateText, bool latin1) {
    SavedFileLine line;
    AppendText(line.bytes, path, latin1, "|");
    AppendText(line.bytes, dateText, latin1);
    line.size = line.bytes.size();
    line.latin1 = latin1;
    return line;
}

QByteArray FilesRegisterBytes(const QVector<SavedFileEntry>& entries) {
    QByteArray bytes;
    for (const SavedFileEntry& entry : entries) {
        AppendText(bytes, entry.path, entry.latin1, "|");
        AppendText(bytes, entry.dateText, entry.latin1, "\r\n");
    }
    MarkFirstLine(bytes);
    return bytes;
}

void MarkFirstLine(QByteArray& bytes) {
    // A first line that begins with the byte-order mark's bytes gets a mark before it, so the
    // reader takes that one away and not the line's own.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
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

void LoadFilesRegisterLines(const QString& path, const FilesRegisterLineReader& reader) {
    auto fail = [&path](const QString& reason) {
        return FileError(QStringLiteral("Cannot read file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    };
    // Opened without waiting, so a pipe of that name cannot hold up the start; only a regular
    // file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return;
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
    // Room for the size it has: a buffer of the limit would cost its pages for every load. A
    // file that grew meanwhile is read on, up to just past the limit.
    QByteArray bytes = file.read(st.st_size + 1);
    if (file.error() == QFileDevice::NoError && bytes.size() > st.st_size)
        bytes += file.read(kFilesRegisterMaxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    if (bytes.size() > kFilesRegisterMaxBytes)
        throw fail(tooLarge);
    const ReadStop stop = ReadLines(bytes, kFilesRegisterMaxLine, kFilesRegisterMaxRows, reader);
    if (stop.tooLong)
        throw fail(QStringLiteral("Line %1 is longer than 64 KB, far more than any file "
                                  "path; the list is not loaded.")
                       .arg(stop.tooLong));
    if (stop.tooMany)
        throw fail(QStringLiteral("It has more than %1 lines, far more than any list of saved "
                                  "files; it is not loaded.")
                       .arg(kFilesRegisterMaxRows));
}

QString FilesRegisterOverLimits(const QString& path, qsizetype bytes, qsizetype rows,
                                qsizetype longestLine) {
    QString what;
    if (bytes > kFilesRegisterMaxBytes)
        what = QStringLiteral("it would be larger than 64 MB");
    else if (rows > kFilesRegisterMaxRows)
        what = QStringLiteral("it would have more than %1 lines").arg(kFilesRegisterMaxRows);
    else if (longestLine > kFilesRegisterMaxLine)
        what = QStringLiteral("a line of it would be longer than 64 KB");
    else
        return {};
    return QStringLiteral("Cannot write file \"%1\". The list of saved files is not written: %2, "
                          "which the next start would not load. The file keeps its former "
                          "content.")
        .arg(QDir::toNativeSeparators(path), what);
}

QVector<SavedFileEntry> LoadFilesRegisterFile(const QString& path) {
    QVector<SavedFileEntry> entries;
    LoadFilesRegisterLines(path,
                           [&entries](SavedFileLine&& line) { entries.append(EntryOfLine(line)); });
    return entries;
}

void SaveFilesRegisterFile(const QString& path, const QVector<SavedFileEntry>& entries) {
    const QByteArray bytes = FilesRegisterBytes(entries);
    qsizetype longest = 0;
    for (const SavedFileEntry& entry : entries)
        longest =
            std::max(longest, FilesRegisterLineOf(entry.path, entry.dateText, entry.latin1).size);
    if (const QString refusal =
            FilesRegisterOverLimits(path, bytes.size(), entries.size(), longest);
        !refusal.isEmpty())
        throw FileError(refusal);
    SaveFilesRegisterBytes(path, bytes);
}

void SaveFilesRegisterBytes(const QString& path, const QByteArray& bytes) {
    // Written whole or not at all, even where its folder takes no new file.
    WriteFileBytes(path, bytes, InPlace::Never);
}

void RemoveStaleRegisterTemporaries(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    // Only the writer's own names: a file the user named so is the user's.
    const QRegularExpression temporary(UnfinishedFilePattern(info.fileName()));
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
