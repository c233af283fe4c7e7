#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "calculators/and_panel.h"
#include "devices/hostname_controls.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/switch/switch_interfaces_panel.h"
#include "platform/labeled_edit.h"
#include "platform/time_stamp.h"
#include "tests/support/app_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// The blank-looking lines hold one space each, and the last line ends in CRLF as well, so endsWith
// on these bytes also proves that the final line is terminated.
const QByteArray kTrailer =
    " \r\n \r\n/**\r\n *\t\tconfiguration provided by Veyo NOSKA QTV v.5\r\n"
    " */\r\n";

class SaveScriptTest : public AppFixture {
protected:
    // EXPECT rather than ASSERT, since a gtest ASSERT may only stand in a function returning void.
    // A file that does not open is recorded as a failure and reads as no bytes.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The list control is made on demand, so EnsureControls must run before LV_FilesSaved is used.
    // Rows count from 0, while the number in the first cell counts from 1.
    QStringList RegisterRow(int row) const {
        form->SavedFiles->EnsureControls();
        return form->SavedFiles->LV_FilesSaved->RowCells(row);
    }

    // TimeStamp hands its text back through the last argument.
    static QString DateText(const QDateTime& moment) {
        QString text;
        TimeStamp(0, moment, text);
        return text;
    }

    void SetHostname(HostnameControls* hostname, const QString& text) {
        hostname->Edit()->setText(text);
        hostname->EnableBox()->setChecked(true);
    }
};

} // namespace

TEST_F(SaveScriptTest, SaveWritesTheScriptRegistersItWithThePressMomentAndOpensIt) {
    PreviewForm->ShowPreview({"stale"});
    const QString path = FolderFile("r1.txt");
    // Copied before the click because the hook below moves the clock during the dialog.
    const QDateTime pressed = desktop.now;
    desktop.saveAnswers.push_back(path);
    bool previewHiddenDuringDialog = false;
    // Runs while the dialog is open, the moment at which the preview must already be hidden.
    // Moving the clock 75 seconds makes a date taken after the dialog differ from one taken at the
    // press.
    desktop.whileSaveDialogOpen = [&](const SaveFileRequest&) {
        previewHiddenDuringDialog = !PreviewForm->isVisible();
        desktop.now = pressed.addSecs(75);
    };
    Click(form->Button_Save);

    ASSERT_EQ(desktop.saveRequests.size(), 1);
    const SaveFileRequest& request = desktop.saveRequests.at(0);
    EXPECT_EQ(request.title, "Save Router Config...");
    EXPECT_EQ(request.folder, folder.path() + "/");
    EXPECT_EQ(request.folder, form->AppFolderPath());
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.defaultSuffix, "txt");
    EXPECT_EQ(request.filter, "Text Files (*.txt);;All Files (*.*)");
    EXPECT_TRUE(previewHiddenDuringDialog);

    // Rebuilt from the form's own lines, so a line lost, added or encoded otherwise on its way to
    // the disk shows up here.
    const QByteArray bytes = Read(path);
    QByteArray expected;
    for (const QString& line : form->ScriptLines)
        expected += line.toUtf8() + "\r\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(bytes.startsWith("enable\r\nconfigure terminal\r\n"));
    EXPECT_TRUE(bytes.endsWith(kTrailer));
    // Each CRLF holds one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    EXPECT_EQ(RegisterRow(0), QStringList({"1", path, DateText(pressed)}));
    // Guards the row check above: were both moments to give the same text, that check could not
    // tell them apart.
    EXPECT_NE(DateText(pressed), DateText(desktop.now));
    EXPECT_EQ(desktop.opened, QStringList({path}));
    EXPECT_TRUE(desktop.errors.isEmpty());
}

TEST_F(SaveScriptTest, CancelWritesRegistersAndOpensNothing) {
    PreviewForm->ShowPreview({"stale"});
    // No answer was queued, so this dialog is cancelled.
    form->Button_SaveClick();
    EXPECT_EQ(desktop.saveRequests.size(), 1);
    EXPECT_FALSE(PreviewForm->isVisible());
    // The script is built before the dialog is answered, so it is there even after a cancel.
    EXPECT_TRUE(form->ScriptLines.endsWith(" */"));
    EXPECT_EQ(form->SavedFilesCount(), 0);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SaveScriptTest, EachSaveHoldsItsOwnMomentsScriptAndTheDialogOffersTheLastName) {
    const QString first = FolderFile("first.txt");
    const QString second = FolderFile("second.txt");
    desktop.saveAnswers = {first, second};
    form->Button_SaveClick();
    SetHostname(RouterOf(form)->Panel_Router_Interfaces->Hostname_Router, "R1");
    form->Button_SaveClick();

    ASSERT_EQ(desktop.saveRequests.size(), 2);
    EXPECT_EQ(desktop.saveRequests.at(1).fileName, first);
    // Read after the second save, so this also shows that the second save left the first file
    // alone.
    EXPECT_FALSE(Read(first).contains("hostname R1"));
    EXPECT_TRUE(Read(second).contains("\r\n   hostname R1\r\n"));
    EXPECT_EQ(RegisterRow(0).value(0), "1");
    EXPECT_EQ(RegisterRow(1).value(0), "2");
    EXPECT_EQ(desktop.opened, QStringList({first, second}));

    // A cancel keeps the name the dialog held.
    form->Button_SaveClick();
    form->Button_SaveClick();
    // Requests 0 and 1 are the saves and 2 is the first cancel, so request 3 is the one that shows
    // what a cancel leaves behind.
    EXPECT_EQ(desktop.saveRequests.at(3).fileName, second);
}

TEST_F(SaveScriptTest, SaveAfterFiveLoadedRowsAddsSixWhichTheNextRunReadsAsZeroSix) {
    QFile file(FolderFile("files_saved.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int k = 1; k <= 5; ++k)
        file.write("/home/user/r" + QByteArray::number(k) + ".txt|x\r\n");
    // Closing flushes the buffered rows, which must be on disk before Restart reads them.
    file.close();
    Restart();
    const QString path = FolderFile("r6.txt");
    desktop.saveAnswers.push_back(path);
    form->Button_SaveClick();
    // A row added during a run gets its plain number, without the leading zero of the loaded rows.
    EXPECT_EQ(RegisterRow(5), QStringList({"6", path, DateText(desktop.now)}));
    CloseByTimer();
    Restart();
    // The register stores no numbers. The sixth line is numbered anew on loading and padded to two
    // digits, so "6" comes back as "06".
    EXPECT_EQ(RegisterRow(5).value(0), "06");
    EXPECT_EQ(RegisterRow(5).value(1), path);
}

TEST_F(SaveScriptTest, WriteErrorIsReportedAndNothingIsRegisteredOrOpened) {
    // The parent folder does not exist, so the file cannot be created.
    const QString path = FolderFile("no such folder/r1.txt");
    desktop.saveAnswers.push_back(path);
    Click(form->Button_Save);
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(form->SavedFilesCount(), 0);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SaveScriptTest, F9InACalculatorSavesTheScriptOfTheDeviceLastShown) {
    SetHostname(SwitchOf(form)->Panel_Switch_Interfaces->Switch_Hostname, "SW1");
    // The first shortcut makes the switch the device last shown, the second covers it with a
    // calculator, where the Save button is hidden and F9 is the way to save.
    Press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    Press(Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(CalculatorOf<AndPanel>(form, "ANDIPSM1")->isVisible());
    EXPECT_FALSE(form->Button_Save->isVisible());
    const QString path = FolderFile("sw.txt");
    desktop.saveAnswers.push_back(path);
    Press(Qt::Key_F9);
    // The hostname was set on the switch alone, so its line here shows that the script is not the
    // router's.
    EXPECT_EQ(Read(path), "enable\r\nconfigure terminal\r\n   hostname SW1\r\n \r\n"
                          "   no ip domain-lookup\r\n   line con 0\r\n      exec-timeout 0 0\r\n"
                          "      logg syn\r\n   exit\r\nexit\r\nexit\r\n \r\n" +
                              kTrailer);
    EXPECT_EQ(desktop.opened, QStringList({path}));
}

// Installed in a prefix the user may write (bin/ beside the desktop entry), the program keeps
// the user's files out of bin/: the dialog starts in the documents folder and the register is
// written to the data folder.
TEST_F(SaveScriptTest, InstalledProgramSavesInTheDocumentsAndRegistersInTheDataFolder) {
    // The environment belongs to the whole process, so HOME is kept here and put back below for
    // the tests that follow.
    const QByteArray home = qgetenv("HOME");
    const QString documents = FolderFile("home/Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(FolderFile("prefix/bin")));
    ASSERT_TRUE(QDir().mkpath(FolderFile("prefix/share/applications")));
    QFile entry(FolderFile("prefix/share/applications/noska-qtv.desktop"));
    // Opening for writing creates the entry; an empty one is enough to mark the prefix as an
    // installation.
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    qputenv("HOME", FolderFile("home").toLocal8Bit());
    // HOME and the program folder are both set before Restart, so that the new form starts with
    // them.
    SetProgramFolder(FolderFile("prefix/bin"));
    Restart();
    const QString path = documents + "/r1.txt";
    desktop.saveAnswers.push_back(path);
    form->Button_SaveClick();
    ASSERT_EQ(desktop.saveRequests.size(), 1);
    EXPECT_EQ(desktop.saveRequests.at(0).folder, documents + "/");
    EXPECT_TRUE(QFile::exists(path));
    CloseByTimer();
    // Asked while HOME still points into the test folder, since the location follows HOME. The
    // check on its prefix fails if the environment sends the data folder elsewhere.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qputenv("HOME", home);
    EXPECT_TRUE(data.startsWith(FolderFile("home/"))) << data.toStdString();
    EXPECT_EQ(Read(data + "/files_saved.ini"),
              path.toUtf8() + "|" + DateText(desktop.now).toUtf8() + "\r\n");
    EXPECT_FALSE(QFile::exists(FolderFile("prefix/bin/files_saved.ini")));
}
