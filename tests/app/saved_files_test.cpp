#include "app/saved_files_panel.h"
#include "app/saved_files_view.h"
#include "tests/support/app_fixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

class SavedFilesTest : public AppFixture {
protected:
    QString RegisterPath() const { return FolderFile(QStringLiteral("files_saved.ini")); }

    // The file is closed on return, so its bytes are on disk for a Restart that follows. A failed
    // ASSERT leaves only this helper, not the test calling it.
    void WriteRegister(const QByteArray& bytes) const {
        QFile file(RegisterPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing register is recorded as a failure and then reads as empty, so a test expecting an
    // empty register still fails without the file.
    QByteArray ReadRegister() const {
        QFile file(RegisterPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no register file";
        return file.readAll();
    }

    // The list the view shows, made as showing the view makes it.
    SavedFilesView* List() const {
        form->SavedFiles->EnsureControls();
        return form->SavedFiles->LV_FilesSaved;
    }

    // A cell that a row lacks comes out as an empty string, so the result has one entry per row.
    QStringList Column(int column) const {
        QStringList cells;
        for (int row = 0; row < List()->RowCount(); ++row)
            cells << List()->RowCells(row).value(column);
        return cells;
    }

    // The view must be shown first, as the position comes from the row's place on screen. Events
    // go to the viewport because visualRect is in its coordinates. The single click selects the
    // row and the double click then opens the selected one.
    void DoubleClickRow(int row) {
        const QRect r = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(SavedFilesTest, ViewShowsTheListUnderItsBoldLabel) {
    form->ToolButton2Click();
    EXPECT_TRUE(form->Panel_Save->isVisible());
    // Showing the view made its controls.
    ASSERT_NE(form->SavedFiles->Label_SavedFiles, nullptr);
    ASSERT_NE(form->SavedFiles->LV_FilesSaved, nullptr);
    EXPECT_TRUE(form->SavedFiles->LV_FilesSaved->isVisible());
    EXPECT_EQ(form->SavedFiles->Label_SavedFiles->text(), "Saved Files:");
    EXPECT_TRUE(form->SavedFiles->Label_SavedFiles->font().bold());
    EXPECT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->RowCount(), 0);
    const QStringList captions = {"#", "File Path", "Date"};
    ASSERT_EQ(List()->model()->columnCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(List()->model()->headerData(c, Qt::Horizontal).toString(), captions.at(c));
    // The number and the date have widths that hold them; the path takes the rest of the list.
    EXPECT_EQ(List()->columnWidth(0), 60);
    EXPECT_EQ(List()->columnWidth(2), 210);
    // The widths fill the viewport exactly: in one 700 pixels wide the path column would get 700 -
    // 60 - 210 = 430.
    EXPECT_EQ(List()->columnWidth(0) + List()->columnWidth(1) + List()->columnWidth(2),
              List()->viewport()->width());
}

TEST_F(SavedFilesTest, RowsReadAtStartAreInTheListWhenTheViewFirstOpens) {
    WriteRegister("/cfg/a.txt|one\r\n/cfg/b.txt|two\r\n");
    Restart();
    ASSERT_EQ(form->SavedFilesCount(), 2);
    form->ToolButton2Click();
    // LV_FilesSaved is read directly because List() would make the controls itself and hide a view
    // that failed to make them.
    ASSERT_NE(form->SavedFiles->LV_FilesSaved, nullptr);
    EXPECT_TRUE(form->SavedFiles->LV_FilesSaved->isVisible());
    EXPECT_EQ(form->SavedFiles->LV_FilesSaved->RowCells(1),
              QStringList({"02", "/cfg/b.txt", "two"}));
}

TEST_F(SavedFilesTest, NoRegisterFileStartsEmptyAndClosingWritesAnEmptyFile) {
    EXPECT_EQ(form->SavedFilesCount(), 0);
    EXPECT_TRUE(desktop.errors.isEmpty());
    // An empty list is written too, as a file of no bytes.
    CloseByTimer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFile::exists(RegisterPath()));
    EXPECT_EQ(ReadRegister(), QByteArray());
}

TEST_F(SavedFilesTest, RowsAreNumberedByLinePositionWithWidthFromTheLineCount) {
    struct Case {
        int lines;
        QStringList numbers; // first, second, tenth, hundredth, last as far as present
        // Row indexes from 0, paired with the numbers by position: row 8 is the ninth line and
        // shows "09" or "009".
        QList<int> rows;
    };
    // Padding is at least two digits wide and grows past 100 lines: with 100 lines the first is
    // still "01" beside "100", with 101 it becomes "001".
    const Case cases[] = {
        {0, {}, {}},
        {3, {"01", "02", "03"}, {0, 1, 2}},
        {100, {"01", "09", "10", "100"}, {0, 8, 9, 99}},
        {101, {"001", "009", "010", "099", "100", "101"}, {0, 8, 9, 98, 99, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines");
        QByteArray bytes;
        for (int k = 1; k <= c.lines; ++k)
            bytes += "/home/user/r" + QByteArray::number(k) + ".txt|14:05:09 March 7 2007\r\n";
        WriteRegister(bytes);
        Restart();
        // Stops the test on a wrong count, before rows that may not exist are asked for.
        ASSERT_EQ(form->SavedFilesCount(), c.lines);
        for (int i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(List()->RowCells(c.rows.at(i)).value(0), c.numbers.at(i)) << c.lines;
    }
}

TEST_F(SavedFilesTest, RegisterSurvivesARunByteForByte) {
    // Covers a path with backslashes, two equal rows that must not be merged, and a date holding a
    // bar.
    const QByteArray bytes = "C:\\cfg\\r1.txt|14:05:09 March 7 2007\r\n"
                             "/home/user/r1.txt|09:05:03 March 7 2007\r\n"
                             "/home/user/r1.txt|09:05:03 March 7 2007\r\n"
                             "/tmp/odd|date|with bar\r\n";
    WriteRegister(bytes);
    Restart();
    EXPECT_EQ(Column(0), QStringList({"01", "02", "03", "04"}));
    EXPECT_EQ(Column(1), QStringList({"C:\\cfg\\r1.txt", "/home/user/r1.txt", "/home/user/r1.txt",
                                      "/tmp/odd"}));
    // Only the first bar separates the cells: "/tmp/odd|date|with bar" gives the path "/tmp/odd"
    // and the date "date|with bar", and joining them with one bar restores the line.
    EXPECT_EQ(Column(2), QStringList({"14:05:09 March 7 2007", "09:05:03 March 7 2007",
                                      "09:05:03 March 7 2007", "date|with bar"}));
    CloseByTimer();
    EXPECT_EQ(ReadRegister(), bytes);
}

TEST_F(SavedFilesTest, LinesOfAnotherFormAreWrittenBackInTheRegistersForm) {
    // Four odd lines: a bar alone, text without a bar, an empty line, and a last line without a
    // line end. Text without a bar is taken as the date with an empty path, and an empty date
    // becomes "N/A".
    WriteRegister("|\r\nno bar here\r\n\r\n/last/line/without/end|x");
    Restart();
    EXPECT_EQ(Column(1), QStringList({"", "", "", "/last/line/without/end"}));
    EXPECT_EQ(Column(2), QStringList({"N/A", "no bar here", "N/A", "x"}));
    CloseByTimer();
    // Each row is written as path, bar, date and CRLF, so "N/A" is now stored as text and the last
    // line gains its end.
    EXPECT_EQ(ReadRegister(), "|N/A\r\n|no bar here\r\n|N/A\r\n/last/line/without/end|x\r\n");
}

TEST_F(SavedFilesTest, TwoCloseRequestsBeforeATickCloseOnce) {
    QSignalSpy closed(form, &TForm1::Closed);
    // Both buttons only leave a request, which the timer tick carries out. The first tick serves
    // the two together, and the second must find nothing left to do.
    form->xButtonClick();
    form->ToolButton5Click();
    form->Timer1Timer();
    form->Timer1Timer();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(form->CloseRequest.isEmpty());
}

TEST_F(SavedFilesTest, UnwritableRegisterLetsTheUserKeepTheWindowOpenOrCloseWithoutIt) {
    WriteRegister("/home/user/r1.txt|09:05:03 March 7 2007\r\n");
    Restart();
    // A folder in the register's place cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(RegisterPath()));
    // The row was loaded before the folder took the register's place, so the form still holds it
    // when the write fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("files_saved.ini")));
    QSignalSpy closed(form, &TForm1::Closed);

    // For a register that cannot be written, "no" keeps the window open; for one that could not be
    // read, tested further down, "no" closes without replacing it.
    desktop.yesNoAnswer = false;
    CloseByTimer();
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions.at(0).contains(QDir::toNativeSeparators(RegisterPath())));
    EXPECT_TRUE(desktop.questions.at(0).contains("directory", Qt::CaseInsensitive))
        << desktop.questions.at(0).toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(form->SavedFilesCount(), 1);
    // The refused request must be used up, or the next tick would ask again.
    EXPECT_TRUE(form->CloseRequest.isEmpty());

    // Once the folder is gone a new request closes and writes.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("files_saved.ini")));
    CloseByTimer();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form->isVisible());
    // The row kept in memory through the failed close is written now.
    EXPECT_EQ(ReadRegister(), "/home/user/r1.txt|09:05:03 March 7 2007\r\n");

    Restart();
    // Restart has put a new form in place, so the first spy cannot count its closing.
    QSignalSpy closedAgain(form, &TForm1::Closed);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("blocker")));
    ASSERT_TRUE(QFile::remove(RegisterPath()));
    ASSERT_TRUE(
        QDir(folder.path()).rename(QStringLiteral("blocker"), QStringLiteral("files_saved.ini")));
    // Removes the question asked earlier, so the count below is of this close alone.
    desktop.questions.clear();
    // "Yes" accepts closing without the list being written.
    desktop.yesNoAnswer = true;
    CloseByTimer();
    EXPECT_EQ(desktop.questions.size(), 1);
    EXPECT_EQ(closedAgain.count(), 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SavedFilesTest, UnreadableRegisterIsReportedAndReplacedOnlyWhenTheUserSaysSo) {
    // A folder under the register's name exists but cannot be read as a file, which is an error,
    // unlike a missing register, which starts an empty list in silence.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("files_saved.ini")));
    Restart();
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains(QDir::toNativeSeparators(RegisterPath())));
    EXPECT_TRUE(form->FilesRegisterUnread);
    // The rest of the start-up still ran.
    EXPECT_EQ(form->CurrentDevice, "router");
    EXPECT_EQ(form->Label_Header->text(), "Configure Router.[Interfaces]");
    // Exactly the first view panel may be visible, so a start cut short by the error would show
    // here.
    for (QWidget* panel : form->ViewPanels())
        EXPECT_EQ(panel->isVisible(), panel == form->ViewPanels().first());

    // The list is empty because nothing was read, so the close asks before putting it in the
    // register's place. "No" still closes the window and leaves what is there.
    desktop.yesNoAnswer = false;
    CloseByTimer();
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions.at(0).contains("could not be read"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFileInfo(RegisterPath()).isDir());
}

// A long register comes back byte for byte with the row added after it, and a line too long
// anywhere in it leaves no row of it in the list.
TEST_F(SavedFilesTest, ALongRegisterIsKeptWholeOrNotAtAll) {
    QByteArray bytes;
    for (int k = 1; k <= 150; ++k)
        bytes += "/home/user/r" + QByteArray::number(k) + ".txt|14:05:09 March 7 2007\r\n";
    WriteRegister(bytes);
    Restart();
    ASSERT_EQ(form->SavedFilesCount(), 150);
    // 150 lines need three digits, so the first row is "001".
    EXPECT_EQ(List()->RowCells(0),
              QStringList({"001", "/home/user/r1.txt", "14:05:09 March 7 2007"}));
    EXPECT_EQ(List()->RowCells(149).value(0), "150");
    // The first argument is the row's index from 0, here the count of rows already present, so the
    // row shows "151".
    form->SavedFiles->AddSavedFile(150, "/home/user/new.txt", "9:05:03 PM March 7 2007");
    EXPECT_EQ(List()->RowCells(150),
              QStringList({"151", "/home/user/new.txt", "9:05:03 PM March 7 2007"}));
    CloseByTimer();
    // The date is kept as the text it was given, so the form with "PM" stands beside the 24-hour
    // dates of the loaded rows.
    EXPECT_EQ(ReadRegister(), bytes + "/home/user/new.txt|9:05:03 PM March 7 2007\r\n");

    WriteRegister(bytes + "/cfg/" + QByteArray(64 * 1024, 'p') + "|x\r\n" + bytes);
    Restart();
    ASSERT_EQ(desktop.errors.size(), 1);
    EXPECT_TRUE(desktop.errors.at(0).contains("Line 151 is longer than 64 KB"))
        << desktop.errors.at(0).toStdString();
    EXPECT_EQ(form->SavedFilesCount(), 0);
}

TEST_F(SavedFilesTest, DoubleClickOpensTheSelectedRowsFile) {
    const QString r1 = FolderFile("r1.txt"), r2 = FolderFile("r2.txt");
    for (const QString& path : {r1, r2}) {
        QFile file(path);
        // Opening for writing creates the file. It must exist, because a row whose file is gone
        // gives a warning instead of being opened.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    WriteRegister((r1 + "|09:05:03 March 7 2007\r\n" + r2 + "|x\r\n").toUtf8());
    Restart();
    form->ToolButton2Click();
    EXPECT_FALSE(form->SavedFiles->SavedFileSelected);
    DoubleClickRow(1);
    EXPECT_TRUE(form->SavedFiles->SavedFileSelected);
    EXPECT_EQ(desktop.opened, QStringList({r2}));
    // A second row is opened after the first to show that the double click follows the new
    // selection.
    DoubleClickRow(0);
    EXPECT_EQ(desktop.opened, QStringList({r2, r1}));
    EXPECT_TRUE(desktop.warnings.isEmpty());

    // Without a selection nothing opens, neither on the empty part of the list.
    List()->clearSelection();
    // The flag follows the selection both ways, so clearing it resets the flag.
    EXPECT_FALSE(form->SavedFiles->SavedFileSelected);
    // Called directly, since a click on a row would select it first.
    form->SavedFiles->LV_FilesSavedDblClick();
    // Five pixels above the lower edge, well below the two rows, so the click meets no row.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {},
                       QPoint(20, List()->viewport()->height() - 5));
    EXPECT_EQ(desktop.opened.size(), 2);
}

// A row whose file is gone says so on a double click, rather than handing the desktop a name it
// silently cannot open; a row of the 8-bit code page finds its file by its own bytes.
TEST_F(SavedFilesTest, DoubleClickOnARowWhoseFileIsGoneSaysSo) {
    // The name is built as bytes because a lone 0xE9 is not valid UTF-8 and would not survive the
    // way through a QString. For the same reason the file is created with the system call and not
    // with QFile.
    const QByteArray latin1 = QFile::encodeName(FolderFile("")) + "caf\xe9.txt";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The lone 0xE9 makes this a register of the 8-bit code page, whose bytes must be kept to find
    // the second file.
    WriteRegister("/home/user/gone.txt|x\r\n" + latin1 + "|x\r\n");
    Restart();
    form->ToolButton2Click();
    // Nothing is handed to the desktop here; the warning names the path instead.
    DoubleClickRow(0);
    EXPECT_TRUE(desktop.opened.isEmpty());
    ASSERT_EQ(desktop.warnings.size(), 1);
    EXPECT_TRUE(desktop.warnings.at(0).contains("/home/user/gone.txt"));
    EXPECT_TRUE(desktop.warnings.at(0).contains("does not exist"));
    DoubleClickRow(1);
    // Shown as text the name holds an e with an acute accent, which UTF-8 writes as the two bytes
    // C3 A9. No such file exists, so the row opens only if its original byte is used.
    EXPECT_EQ(desktop.opened.size(), 1);
    // Still the one warning from the first row.
    EXPECT_EQ(desktop.warnings.size(), 1);
}
