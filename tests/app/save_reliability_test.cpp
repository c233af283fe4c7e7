// What the program guarantees when saving and keeping its register: a file is written whole or
// left as it was, nothing is registered or opened for a file not written, the register keeps
// every row it can hold and refuses, with a message, a name it cannot.
#include "app/files_register.h"
#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "platform/errors.h"
#include "tests/support/app_fixture.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

class SaveReliability : public AppFixture {
protected:
    QString RegisterPath() const { return FolderFile(QStringLiteral("files_saved.ini")); }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    void SaveAs(const QString& path) {
        desktop.saveAnswers.push_back(path);
        Click(form->Button_Save);
    }
    void ExpectNothingRegisteredOrOpened(const char* what) {
        EXPECT_EQ(form->SavedFilesCount(), 0) << what;
        EXPECT_TRUE(desktop.opened.isEmpty()) << what;
    }
};

class SaveOnFullDisk : public SaveReliability,
                       public ::testing::WithParamInterface<FullDisk::Kind> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Save, SaveOnFullDisk,
                         ::testing::Values(FullDisk::Kind::Tmpfs, FullDisk::Kind::Seam),
                         [](const auto& info) { return FullDiskName(info.param); });

TEST_P(SaveOnFullDisk, AScriptThatDoesNotFitKeepsTheOldFileAndIsNeitherRegisteredNorOpened) {
    FullDisk disk(GetParam());
    if (!disk.Usable())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString path = disk.Path("r1.txt");
    Write(path, "the script saved yesterday\r\n");
    disk.Fill();
    SaveAs(path);
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains(QDir::toNativeSeparators(path)))
        << desktop.errors.at(0).toStdString();
    EXPECT_TRUE(desktop.errors.at(0).contains(qt_error_string(ENOSPC)))
        << desktop.errors.at(0).toStdString();
    EXPECT_EQ(Read(path), "the script saved yesterday\r\n");
    ExpectNothingRegisteredOrOpened("full disk");

    SaveAs(disk.Path("new.txt"));
    EXPECT_EQ(desktop.errors.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(disk.Path("new.txt")));
    ExpectNothingRegisteredOrOpened("full disk, new file");
}

// Closing with the register's folder on a full disk: the old register stays whole, and the user
// is told why and chooses.
TEST_P(SaveOnFullDisk, ARegisterThatDoesNotFitStaysWholeAndTheCloseAsks) {
    FullDisk disk(GetParam());
    if (!disk.Usable())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QByteArray before = "/home/user/r1.txt|09:05:03 March 7 2007\r\n";
    Write(disk.Path("files_saved.ini"), before);
    SetProgramFolder(disk.Path("."));
    Restart();
    ASSERT_EQ(form->SavedFilesCount(), 1);
    form->SavedFiles->AddSavedFile(1, QString(6000, QLatin1Char('p')), "N/A");
    disk.Fill();
    desktop.yesNoAnswer = false;
    CloseByTimer();
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions.at(0).contains(qt_error_string(ENOSPC)))
        << desktop.questions.at(0).toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Read(disk.Path("files_saved.ini")), before);
}

TEST_F(SaveReliability, ANameTheRegisterCannotHoldIsRefusedBeforeWriting) {
    struct Case {
        const char* name;
        const char* named;
    };
    const Case cases[] = {
        {"out|pipe.txt", "the character \"|\""},
        {"two\nlines.txt", "a line break (LF)"},
        {"two\rlines.txt", "a line break (CR)"},
    };
    for (const Case& c : cases) {
        desktop.errors.clear();
        SaveAs(FolderFile(QString::fromLatin1(c.name)));
        ASSERT_EQ(desktop.errors.size(), 1) << c.name;
        EXPECT_TRUE(desktop.errors.at(0).contains(QLatin1String(c.named)))
            << desktop.errors.at(0).toStdString();
        ExpectNothingRegisteredOrOpened(c.name);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    // The register stays as it can be read back: the close writes no row at all.
    CloseByTimer();
    EXPECT_EQ(Read(RegisterPath()), "");
}

// A save through a link to a device, to a pipe or to a folder is refused: the device stays a
// device, nothing is registered or opened.
TEST_F(SaveReliability, ATargetThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(FolderFile("fifo")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const bool ownDevice = ::mknod(QFile::encodeName(FolderFile("device")).constData(),
                                   S_IFCHR | 0666, makedev(1, 3)) == 0;
    const QString device = ownDevice ? FolderFile("device") : QStringLiteral("/dev/null");
    ASSERT_TRUE(QFile::link(device, FolderFile("device-link.txt")));
    ASSERT_TRUE(QFile::link(FolderFile("fifo"), FolderFile("fifo-link.txt")));
    const char* const names[] = {"device-link.txt", "fifo-link.txt", "fifo", "folder"};
    for (const char* name : names) {
        desktop.errors.clear();
        SaveAs(FolderFile(QString::fromLatin1(name)));
        ASSERT_EQ(desktop.errors.size(), 1) << name;
        EXPECT_TRUE(desktop.errors.at(0).contains("not a regular file"))
            << desktop.errors.at(0).toStdString();
        ExpectNothingRegisteredOrOpened(name);
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A register of the older 8-bit code page comes back byte for byte after a run that adds a row.
TEST_F(SaveReliability, ARegisterInThe8BitCodePageSurvivesARun) {
    const QByteArray before = "/home/user/caf\xe9.txt|14:05:09 March 7 2007\r\n";
    Write(RegisterPath(), before);
    Restart();
    ASSERT_EQ(form->SavedFilesCount(), 1);
    form->SavedFiles->EnsureControls();
    EXPECT_EQ(form->SavedFiles->LV_FilesSaved->RowCells(0).value(1),
              QString::fromUtf8("/home/user/caf\xc3\xa9.txt"));
    const QString path = FolderFile(QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt"));
    SaveAs(path);
    ASSERT_EQ(form->SavedFilesCount(), 2);
    CloseByTimer();
    EXPECT_EQ(Read(RegisterPath()), before + path.toUtf8() + "|14:05:09 March 7 2007\r\n");
}

// A register too large to be one is not loaded: the error box says why, and the close asks
// before replacing it.
TEST_F(SaveReliability, ARegisterTooLargeIsReportedAndReplacedOnlyWhenTheUserSaysSo) {
    const QByteArray before = "/cfg/" + QByteArray(kFilesRegisterMaxLine, 'p') + "|x\r\n";
    Write(RegisterPath(), before);
    Restart();
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains("longer than 64 KB"))
        << desktop.errors.at(0).toStdString();
    EXPECT_EQ(form->SavedFilesCount(), 0);
    desktop.yesNoAnswer = false;
    CloseByTimer();
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions.at(0).contains("could not be read"));
    EXPECT_EQ(Read(RegisterPath()), before);
}

// Registers of empty lines: each line is a row of a few bytes, and a register of more lines than
// any list of saved files holds is refused as the other limits refuse it: the error box says
// why and the close asks before replacing it.
TEST_F(SaveReliability, ARegisterOfMoreLinesThanTheLimitIsReportedAndKept) {
    const QByteArray lineEnds[] = {"\n", "\r", "\r\n"};
    for (const QByteArray& end : lineEnds) {
        desktop.errors.clear();
        desktop.questions.clear();
        QByteArray before;
        for (int k = 0; k < kFilesRegisterMaxRows + 1; ++k)
            before += end;
        Write(RegisterPath(), before);
        Restart();
        ASSERT_EQ(desktop.errors.size(), 1);
        EXPECT_TRUE(desktop.errors.at(0).contains(
            QStringLiteral("more than %1 lines").arg(kFilesRegisterMaxRows)))
            << desktop.errors.at(0).toStdString();
        EXPECT_EQ(form->SavedFilesCount(), 0);
        desktop.yesNoAnswer = false;
        CloseByTimer();
        ASSERT_EQ(desktop.questions.size(), 1);
        EXPECT_TRUE(desktop.questions.at(0).contains("could not be read"));
        EXPECT_EQ(Read(RegisterPath()), before);
    }
    // At the limit it loads whole, every empty line a row of an empty path and "N/A".
    Write(RegisterPath(), QByteArray(kFilesRegisterMaxRows, '\n'));
    desktop.errors.clear();
    Restart();
    EXPECT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join("\n").toStdString();
    ASSERT_EQ(form->SavedFilesCount(), kFilesRegisterMaxRows);
    form->SavedFiles->EnsureControls();
    EXPECT_EQ(form->SavedFiles->LV_FilesSaved->RowCells(kFilesRegisterMaxRows - 1),
              QStringList({QString::number(kFilesRegisterMaxRows), "", "N/A"}));
}

// The close never writes a register the next start would refuse, which would lose every row
// then: one just under 64 MB plus one save is not written, the user is told and asked, and the
// file keeps its rows.
TEST_F(SaveReliability, ARegisterTheNextStartWouldRefuseIsNotWrittenAtClose) {
    const QByteArray row = "/home/user/configs/router-0001.txt|14:05:09 March 7 2007\r\n";
    QByteArray before;
    before.reserve(kFilesRegisterMaxBytes);
    while (before.size() + row.size() <= kFilesRegisterMaxBytes - 44)
        before += row;
    before += QByteArray(kFilesRegisterMaxBytes - 44 - before.size() - 2, 'p') + "\r\n";
    ASSERT_EQ(before.size(), kFilesRegisterMaxBytes - 44);
    Write(RegisterPath(), before);
    Restart();
    ASSERT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join("\n").toStdString();
    const int rows = form->SavedFilesCount();
    SaveAs(FolderFile("r1.txt"));
    ASSERT_EQ(form->SavedFilesCount(), rows + 1);
    // Keeping the window open leaves it open; closing without the list leaves the file as it was.
    desktop.yesNoAnswer = false;
    EXPECT_THROW(form->SavedFiles->SaveFilesRegister(RegisterPath()), FileError);
    CloseByTimer();
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions.at(0).contains("larger than 64 MB"))
        << desktop.questions.at(0).toStdString();
    EXPECT_TRUE(desktop.questions.at(0).contains("Close without saving"));
    EXPECT_TRUE(form->isVisible());
    desktop.yesNoAnswer = true;
    CloseByTimer();
    EXPECT_EQ(desktop.questions.size(), 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Read(RegisterPath()) == before) << "the register was replaced";
}

// A file whose name is not in UTF-8 (Latin-1 "caf\xe9.txt") comes back from the dialog with
// U+FFFD in place of its byte: saving under that name would make a look-alike file and leave the
// chosen one alone. It is refused with a message; nothing is written, registered or opened.
TEST_F(SaveReliability, ANameTheDialogCannotHandOverWholeIsRefused) {
    const QByteArray chosen = QFile::encodeName(FolderFile("")) + "caf\xe9.txt";
    const int fd = ::open(chosen.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "mine\r\n", 6), 6);
    ::close(fd);
    const QString handed = QFile::decodeName(chosen);
    ASSERT_TRUE(handed.contains(QChar(0xFFFD)));
    SaveAs(handed);
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains("nothing was written"))
        << desktop.errors.at(0).toStdString();
    ExpectNothingRegisteredOrOpened("a look-alike name");
    EXPECT_EQ(Read(QFile::decodeName(chosen)), "<none>") << "read through the look-alike";
    EXPECT_FALSE(QFileInfo::exists(handed)) << "a look-alike file was made";
    QFile mine;
    const int back = ::open(chosen.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_TRUE(mine.open(back, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(mine.readAll(), "mine\r\n");
    // A name of U+FFFD that no other file reads as is the user's to choose.
    SaveAs(FolderFile(QString::fromUtf8("odd\xef\xbf\xbd.txt")));
    EXPECT_EQ(form->SavedFilesCount(), 1);
}

// Scripts hold the enable secret, line, VTP and WEP passwords: one saved new is readable and
// writable by its owner only, and one saved over keeps the mode it had.
TEST_F(SaveReliability, ANewScriptIsItsOwnersOnlyAndAReplacedOneKeepsItsMode) {
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    const mode_t mask = ::umask(022);
    SaveAs(FolderFile("new.txt"));
    Write(FolderFile("shared.txt"), "old\r\n");
    ::chmod(QFile::encodeName(FolderFile("shared.txt")).constData(), 0644);
    SaveAs(FolderFile("shared.txt"));
    ::umask(mask);
    ASSERT_EQ(form->SavedFilesCount(), 2) << desktop.errors.join("\n").toStdString();
    EXPECT_EQ(modeOf(FolderFile("new.txt")), mode_t(0600));
    EXPECT_EQ(modeOf(FolderFile("shared.txt")), mode_t(0644));
}
