// The line-file writer, through which every file of the program goes: a full disk, names that
// stand for no regular file, files created new, and folders that take no new file.
#include "app/files_register.h"
#include "platform/errors.h"
#include "platform/line_file.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Lines of about 8 KB: more than the space a full disk has left, less than a written page.
QStringList LongLines() {
    return QStringList(8, QString(1000, QLatin1Char('x')));
}

// One writer of the program and what it writes.
struct Writer {
    const char* what;
    std::function<void(const QString& path)> write;
};

const Writer kWriters[] = {
    {"lines", [](const QString& path) { WriteLinesFile(path, LongLines()); }},
    {"register",
     [](const QString& path) {
         SaveFilesRegisterFile(path, {{"1", QString(8000, QLatin1Char('p')), "N/A"}});
     }},
};

} // namespace

class FullDiskTest : public ::testing::TestWithParam<FullDisk::Kind> {};

INSTANTIATE_TEST_SUITE_P(LineFile, FullDiskTest,
                         ::testing::Values(FullDisk::Kind::Tmpfs, FullDisk::Kind::Seam),
                         [](const auto& info) { return FullDiskName(info.param); });

// write() only fills the file's buffer; the bytes reach the disk at the flush, and that is
// where a full disk shows. The old file stays whole, the error names file and reason.
TEST_P(FullDiskTest, AReplacedFileStaysWholeAndTheErrorNamesFileAndReason) {
    FullDisk disk(GetParam());
    if (!disk.Usable())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    for (const Writer& writer : kWriters) {
        const QString path = disk.Path(QString::fromLatin1(writer.what) + ".txt");
        Write(path, "old content\r\n");
    }
    disk.Fill();
    for (const Writer& writer : kWriters) {
        const QString path = disk.Path(QString::fromLatin1(writer.what) + ".txt");
        try {
            writer.write(path);
            ADD_FAILURE() << writer.what << ": a write to a full disk succeeded";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.message();
            EXPECT_TRUE(e.message().contains(qt_error_string(ENOSPC))) << e.message();
        }
        EXPECT_EQ(Read(path), "old content\r\n") << writer.what;
    }
    // Nothing is left behind beside them.
    QStringList left = QDir(disk.Path(".")).entryList(QDir::Files);
    left.removeAll("filler");
    EXPECT_EQ(left, QStringList({"lines.txt", "register.txt"}));
}

TEST_P(FullDiskTest, ANewFileIsNotLeftHalfWritten) {
    FullDisk disk(GetParam());
    if (!disk.Usable())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    disk.Fill();
    const QString saved = disk.Path("new.txt");
    const QString trace = disk.Path("trace.txt");
    EXPECT_THROW(WriteLinesFile(saved, LongLines()), FileError);
    EXPECT_THROW(CreateLinesFile(trace, LongLines()), FileError);
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(trace));
}

class LineFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A name that stands for a folder, device, pipe or socket, or for a link to one, is refused
// before anything is written: a device never becomes a regular file.
TEST_F(LineFileTest, ANameForNoRegularFileIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(Path("socket"));
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    qstrcpy(address.sun_path, socketPath.constData());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device of our own where we may make one (the superuser), else the system's.
    const bool ownDevice =
        ::mknod(QFile::encodeName(Path("device")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const QString device = ownDevice ? Path("device") : QStringLiteral("/dev/null");
    struct Case {
        QString name;
        QString kind;
    };
    QList<Case> cases = {{Path("folder"), "a directory"},
                         {Path("fifo"), "a pipe"},
                         {Path("socket"), "a socket"},
                         {device, "a device"}};
    for (const Case& c : QList<Case>(cases)) {
        const QString linkPath = Path(QFileInfo(c.name).fileName() + "-link");
        ASSERT_TRUE(QFile::link(c.name, linkPath));
        cases.append({linkPath, c.kind});
    }
    for (const Case& c : cases) {
        for (const Writer& writer : kWriters) {
            try {
                writer.write(c.name);
                ADD_FAILURE() << c.name << ": written by " << writer.what;
            } catch (const FileError& e) {
                EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(c.name))) << e.message();
                EXPECT_TRUE(e.message().contains(c.kind)) << e.message();
            }
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device is still a device";
    ASSERT_EQ(::stat(QFile::encodeName(Path("fifo")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    ::close(sock);
}

// A link to a regular file is a name the user chose: the file it points at is replaced.
TEST_F(LineFileTest, ALinkToARegularFileReplacesItsTarget) {
    Write(Path("target.txt"), "old\r\n");
    ASSERT_TRUE(QFile::link(Path("target.txt"), Path("link.txt")));
    WriteLinesFile(Path("link.txt"), {"new"});
    EXPECT_EQ(Read(Path("target.txt")), "new\r\n");
    EXPECT_TRUE(QFileInfo(Path("link.txt")).isSymLink());
}

// So it is for a file never written in place (the register, the settings): the link stays.
TEST_F(LineFileTest, ALinkToAFileNeverWrittenInPlaceStaysALink) {
    Write(Path("target.ini"), "old\r\n");
    ASSERT_TRUE(QFile::link(Path("target.ini"), Path("link.ini")));
    WriteFileBytes(Path("link.ini"), "new\r\n", InPlace::Never);
    EXPECT_EQ(Read(Path("target.ini")), "new\r\n");
    EXPECT_TRUE(QFileInfo(Path("link.ini")).isSymLink());
}

TEST_F(LineFileTest, ACreatedFileIsNewOrNotWrittenAtAll) {
    CreateLinesFile(Path("trace.txt"), {"i = 0", "net_ip = 10.1.1.0"});
    EXPECT_EQ(Read(Path("trace.txt")), "i = 0\r\nnet_ip = 10.1.1.0\r\n");
    try {
        CreateLinesFile(Path("trace.txt"), {"again"});
        FAIL() << "written over";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(Path("trace.txt"))));
        EXPECT_TRUE(e.message().contains("exists already")) << e.message();
    }
    EXPECT_EQ(Read(Path("trace.txt")), "i = 0\r\nnet_ip = 10.1.1.0\r\n");
}

// A writable file in a folder that takes no new file: the temporary file cannot be made beside
// it, so the file is written in place, with every step still checked.
TEST_F(LineFileTest, AWritableFileInAFolderThatTakesNoNewFileIsReplacedInPlace) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString path = Path("locked/r1.txt");
    Write(path, "old\r\n");
    // Group and others alike: a user who left only the superuser keeps its groups.
    using P = QFileDevice;
    QFile::setPermissions(path, P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup |
                                    P::ReadOther | P::WriteOther);
    QFile::setPermissions(Path("locked"), P::ReadOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup |
                                              P::ReadOther | P::ExeOther);
    // The superuser may make files anywhere; the test writes as nobody for the while.
    QFile::setPermissions(dir.path(),
                          P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ExeGroup | P::ExeOther);
    const uid_t previous = ::geteuid();
    if (previous == 0) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const bool refusesNewFiles =
        ::faccessat(AT_FDCWD, QFile::encodeName(Path("locked")).constData(), W_OK, AT_EACCESS) != 0;
    std::optional<QString> error;
    try {
        WriteLinesFile(path, {"new", "lines"});
    } catch (const FileError& e) {
        error = e.message();
    }
    std::optional<QString> newFileError;
    try {
        WriteLinesFile(Path("locked/other.txt"), {"x"});
    } catch (const FileError& e) {
        newFileError = e.message();
    }
    if (previous == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    QFile::setPermissions(Path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(refusesNewFiles) << "the folder takes new files for this user";
    EXPECT_FALSE(error) << error.value_or(QString());
    EXPECT_EQ(Read(path), "new\r\nlines\r\n");
    EXPECT_TRUE(newFileError) << "a new file in that folder";
    EXPECT_FALSE(QFileInfo::exists(Path("locked/other.txt")));
}

// Saving over a writable file in a folder that takes no new file, on a full disk: the new content
// does not fit, so the old file must stay as it was and the error box must give the real reason.
// The superuser may make files anywhere, so the test writes as nobody for the while.
TEST_P(FullDiskTest, AFileInAFolderThatTakesNoNewFileStaysWholeOnAFullDisk) {
    FullDisk disk(GetParam());
    if (!disk.Usable())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const bool root = ::geteuid() == 0;
    using P = QFileDevice;
    const auto everyone =
        P::ReadOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther;
    QFile::setPermissions(disk.Path("."), everyone | P::WriteOwner);
    const QString folder = disk.Path("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/old.txt";
    const QByteArray old = QByteArray(1998, 'o') + "\r\n";
    Write(path, old);
    QFile::setPermissions(path, P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup |
                                    P::ReadOther | P::WriteOther);
    QFile::setPermissions(folder, everyone);
    disk.Fill();
    // A 30 KB script.
    const QStringList script(300, QString(98, QLatin1Char('s')));
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    std::optional<QString> error;
    try {
        WriteLinesFile(path, script);
    } catch (const FileError& e) {
        error = e.message();
    }
    const QByteArray after = Read(path);
    // On the tmpfs a short script still fits in the old file's own page: written in place.
    std::optional<QString> shortError;
    if (GetParam() == FullDisk::Kind::Tmpfs) {
        try {
            WriteLinesFile(path, {"short"});
        } catch (const FileError& e) {
            shortError = e.message();
        }
    }
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(after, old) << "the file was destroyed: " << after.size() << " bytes";
    ASSERT_TRUE(error) << "a 30 KB script fitted on a full disk";
    EXPECT_TRUE(error->contains(QDir::toNativeSeparators(path))) << *error;
    EXPECT_TRUE(error->contains("No space left on device. ")) << *error;
    EXPECT_FALSE(error->contains("Unknown error")) << *error;
    if (GetParam() == FullDisk::Kind::Tmpfs) {
        EXPECT_FALSE(shortError) << shortError.value_or(QString());
        EXPECT_EQ(Read(path), "short\r\n");
    }
}

// Scripts hold passwords: a new file is its owner's alone; a file replaced keeps its mode, in a
// folder that takes new files and in one that does not.
TEST_F(LineFileTest, ANewFileIsForItsOwnerOnlyAndAReplacedOneKeepsItsMode) {
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    const mode_t mask = ::umask(022);
    WriteLinesFile(Path("new.txt"), {"enable secret x"});
    Write(Path("kept.txt"), "old\r\n");
    ::chmod(QFile::encodeName(Path("kept.txt")).constData(), 0664);
    WriteLinesFile(Path("kept.txt"), {"enable secret x"});
    ::umask(mask);
    EXPECT_EQ(modeOf(Path("new.txt")), mode_t(0600));
    EXPECT_EQ(modeOf(Path("kept.txt")), mode_t(0664));
    EXPECT_EQ(Read(Path("kept.txt")), "enable secret x\r\n");
}
