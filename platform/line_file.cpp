#include "platform/line_file.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

void WriteFileBytes(const QString& path, const QByteArray& bytes, InPlace inPlace) {
    RefuseIrregular(path);
    QSaveFile file(path);
    // A writable file in a folder that takes no new file is written in place.
    file.setDirectWriteFallback(inPlace == InPlace::Allowed);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotCreate(path, file.errorString());
    const QString reason = WriteChecked(file, bytes);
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
