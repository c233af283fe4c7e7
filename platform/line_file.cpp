#include "platform/line_file.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(QFileDevice&)>& OpenedHook() {
    static std::function<void(QFileDevice&)> hook;
    return hook;
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

FileError CannotCreate(const QString& path, const QString& reason) {
    return FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(Native(path), reason));
}

FileError CannotWrite(const QString& path, const QString& reason) {
    return FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(Native(path), reason));
}

// What path names when it exists and is no regular file ("a directory"); empty otherwise. Links
// are followed: a link to a device is a device.
QString IrregularKind(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a directory");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

void RefuseIrregular(const QString& path) {
    const QString kind = IrregularKind(path);
    if (!kind.isEmpty())
        throw CannotCreate(path, QStringLiteral("The name stands for %1, not a regular file; "
                                                "nothing was written.")
                                     .arg(kind));
}

// Writes bytes and makes sure they reached the file: write() only fills the device's buffer,
// so the flush and the sync are where a full disk shows. Returns the reason of a failure,
// empty when every step succeeded.
QString WriteChecked(QFileDevice& file, const QByteArray& bytes) {
    if (OpenedHook())
        OpenedHook()(file);
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return file.errorString();
    // A file system that cannot sync a file (EINVAL) has nothing more to tell.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return qt_error_string(errno);
    return {};
}

} // namespace

void SetLineFileOpenedHook(std::function<void(QFileDevice&)> hook) {
    OpenedHook() = std::move(hook);
}

QByteArray EncodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Writes all of bytes at offset 0; the reason of a failure, empty when all went.
QString PutBytes(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return qt_error_string(n < 0 ? errno : ENOSPC);
        done += n;
    }
    return {};
}

QString SyncReason(int fd) {
    // A file system that cannot sync a file (EINVAL) has nothing more to tell.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return qt_error_string(errno);
    return {};
}

// A reason from the system ends without a full stop; a sentence after it needs one.
QString WithSentence(const QString& reason, const QString& sentence) {
    return reason +
           (reason.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
           sentence;
}

// A writable file whose folder takes no new file, written in place. Nothing can make that
// atomic, so nothing is started that cannot be finished: the room for the whole new content is
// taken before the first old byte is touched, and when a write still fails the old bytes are
// put back. openReason: why no temporary file could be made, told when this fails to open too.
void WriteInPlace(const QString& path, const QByteArray& bytes, const QString& openReason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw CannotCreate(path, openReason);
    if (OpenedHook())
        OpenedHook()(file);
    const int fd = file.handle();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw CannotWrite(path, qt_error_string(errno));
    const qint64 oldSize = st.st_size;
    // All of it is kept: a shorter new content cuts the file before its sync, which may fail.
    QByteArray old(qsizetype(oldSize), '\0');
    for (qsizetype done = 0; done < old.size();) {
        const ssize_t n = ::pread(fd, old.data() + done, size_t(old.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw CannotWrite(path, n < 0 ? qt_error_string(errno)
                                          : QStringLiteral("The file changed while it was read."));
        done += n;
    }
    if (bytes.size() > oldSize) {
        const int reserved = ::posix_fallocate(fd, 0, bytes.size());
        // Where the file system cannot reserve, the old bytes are still put back on a failure.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL && reserved != ENODEV) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, oldSize);
            throw CannotWrite(path,
                              WithSentence(qt_error_string(reserved),
                                           QStringLiteral("The file keeps its former content.")));
        }
    }
    QString reason = PutBytes(fd, bytes);
    if (reason.isEmpty() && ::ftruncate(fd, bytes.size()) != 0)
        reason = qt_error_string(errno);
    if (reason.isEmpty())
        reason = SyncReason(fd);
    if (reason.isEmpty())
        return;
    const bool restored =
        PutBytes(fd, old).isEmpty() && ::ftruncate(fd, oldSize) == 0 && SyncReason(fd).isEmpty();
    throw CannotWrite(
        path, WithSentence(reason,
                           restored ? QStringLiteral("The file keeps its former content.")
                                    : QStringLiteral("Its former content could not be put back.")));
}

// The mode a new file gets from the umask, as open() would give it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Replaced whole or not at all, through a temporary file of a name that is plainly the
// program's (UnfinishedFilePattern), so that one left by a killed program can be known again.
void ReplaceThroughTemporary(const QString& name, const QByteArray& bytes) {
    // A link to a file (a settings folder kept elsewhere, say) stays a link: the file it points
    // at is the one replaced, next to which the temporary file is made.
    const QString target = QFileInfo(name).canonicalFilePath();
    const QString path = target.isEmpty() ? name : target;
    struct stat st {};
    const mode_t mode = ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777)
                                                                              : NewFileMode();
    QTemporaryFile file(path + QLatin1String(kUnfinishedInfix) + QStringLiteral("XXXXXX"));
    if (!file.open())
        throw CannotCreate(name, file.errorString());
    QString reason;
    if (::fchmod(file.handle(), mode) != 0)
        reason = qt_error_string(errno);
    if (reason.isEmpty())
        reason = WriteChecked(file, bytes);
    if (reason.isEmpty()) {
        file.close();
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
    }
    if (reason.isEmpty() && ::rename(QFile::encodeName(file.fileName()).constData(),
                                     QFile::encodeName(path).constData()) != 0)
        reason = qt_error_string(errno);
    if (!reason.isEmpty())
        throw CannotWrite(name, reason); // the temporary file goes with file
    file.setAutoRemove(false);
}

} // namespace

QString NameNotWholeRefusal(const QString& path) {
    constexpr QChar kReplacement(0xFFFD);
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!name.contains(kReplacement))
        return {};
    const QByteArray encoded = QFile::encodeName(name);
    // A file of the name as it stands may be meant; one whose other bytes read so is not.
    DIR* folder = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!folder)
        return {};
    bool lookAlike = false;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray bytes(entry->d_name);
        if (bytes != encoded && QFile::decodeName(bytes) == name) {
            lookAlike = true;
            break;
        }
    }
    ::closedir(folder);
    if (!lookAlike)
        return {};
    return QStringLiteral("Cannot save \"%1\": the name of that file is not written in the "
                          "system's encoding (UTF-8), so it cannot be told apart from others; "
                          "saving would make a new file of a look-alike name beside it. Rename "
                          "the file or choose another name; nothing was written.")
        .arg(Native(path));
}

QString UnfinishedFilePattern(const QString& fileName) {
    return QLatin1Char('^') +
           QRegularExpression::escape(fileName + QLatin1String(kUnfinishedInfix)) +
           QStringLiteral("[A-Za-z0-9]{6}$");
}

void WriteFileBytes(const QString& path, const QByteArray& bytes, InPlace inPlace) {
    RefuseIrregular(path);
    if (inPlace == InPlace::Never) {
        ReplaceThroughTemporary(path, bytes);
        return;
    }
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    // No direct write fallback: it truncates the file before it knows the new content fits.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!existed)
            throw CannotCreate(path, file.errorString());
        WriteInPlace(path, bytes, file.errorString());
        return;
    }
    // The user's files hold passwords: a new one is for its owner only; a replaced one keeps
    // its mode.
    QString reason;
    if (!existed && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        reason = qt_error_string(errno);
    if (reason.isEmpty())
        reason = WriteChecked(file, bytes);
    if (!reason.isEmpty()) {
        // The reason first: cancelling replaces the error text.
        file.cancelWriting();
        throw CannotWrite(path, reason);
    }
    if (!file.commit())
        throw CannotWrite(path, file.errorString());
}

void WriteLinesFile(const QString& path, const QStringList& lines) {
    WriteFileBytes(path, EncodeLines(lines));
}

void CreateLinesFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    // NewOnly creates the file exclusively: no existing file, and no link of that name, even
    // one that points nowhere, is followed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            throw CannotCreate(path, QStringLiteral("A file or link of that name exists already; "
                                                    "it is left as it is."));
        throw CannotCreate(path, file.errorString());
    }
    const QString reason = WriteChecked(file, EncodeLines(lines));
    if (!reason.isEmpty()) {
        // The file is ours, made just now: a part of it helps nobody.
        file.close();
        file.remove();
        throw CannotWrite(path, reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw CannotWrite(path, file.errorString());
}
