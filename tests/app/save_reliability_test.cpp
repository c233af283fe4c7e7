// What the program guarantees when saving and keeping its register: a file is written whole or
// left as it was, nothing is registered or opened for a file not written, the register keeps
// every row it can hold and refuses, with a message, a name it cannot.
#include "app/files_register.h"
#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "tests/support/app_fixture.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <sys/stat.h>
#include <sys/sysmacros.h>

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
