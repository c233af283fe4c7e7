#pragma once
// A folder on a full file system, for tests of what a full disk does to the files the program
// writes. Where the test may mount (as the superuser), a tmpfs of 64 KB is mounted in a temporary
// folder and, once Fill() is called, filled to its last page: every write then fails as on a real
// full disk. Elsewhere, or when a test asks for it, Fill() installs the line-file writer's seam
// instead: each file the writer opens is pointed at /dev/full, which refuses every byte with
// ENOSPC, the error of a full disk.
//
// Header-only, so both the logic tests and the window tests can use it.

#include "platform/line_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <fcntl.h>
#include <ostream>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    enum class Kind { Tmpfs, Seam };
    // A failure names the way the disk is full, not its bytes.
    friend void PrintTo(Kind kind, std::ostream* os) {
        *os << (kind == Kind::Tmpfs ? "a full tmpfs" : "the write seam");
    }

    explicit FullDisk(Kind kind) : kind_(kind) {
        if (kind_ == Kind::Tmpfs)
            mounted_ =
                dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                          "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        SetLineFileOpenedHook({});
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when a tmpfs was asked for and could not be mounted (the test then skips).
    bool Usable() const { return dir_.isValid() && (kind_ == Kind::Seam || mounted_); }
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // From now on nothing more fits on the disk.
    void Fill() {
        if (kind_ == Kind::Seam) {
            SetLineFileOpenedHook([](QFileDevice& file) {
                const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
                ::dup2(full, file.handle());
                ::close(full);
            });
            return;
        }
        QFile filler(Path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        // The last partial page too.
        while (filler.write("f", 1) > 0) {
        }
    }

private:
    Kind kind_;
    QTemporaryDir dir_;
    bool mounted_ = false;
};

inline const char* FullDiskName(FullDisk::Kind kind) {
    return kind == FullDisk::Kind::Tmpfs ? "Tmpfs" : "Seam";
}
