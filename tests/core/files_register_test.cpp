/*
 * Tests how the register of saved files is turned from bytes into rows, written back, and kept
 * whole when a save fails. Parsing, numbering and line forms are tested in memory; tests on the
 * FilesRegisterFile fixture load and save real files in a temporary folder of their own. Round
 * trips through a file compare bytes, since a changed encoding or line end need not show in the
 * rows. Towards the end, lines held in their written form are checked against rows held as texts:
 * both must lead to the same bytes.
 */
#include "app/files_register.h"
#include "platform/errors.h"
#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

// Expected cells are read as Latin-1, so these tables hold plain ASCII; tests with accented paths
// compare against fromUtf8 themselves.
struct Row {
    const char* number;
    const char* path;
    const char* dateText;
};

void ExpectRows(const QVector<SavedFileEntry>& entries, const std::vector<Row>& rows,
                const char* what) {
    // The size is asserted before the loop because entries is indexed by the length of rows. A
    // failed assertion leaves this helper but not the calling test, which goes on to its next
    // case.
    ASSERT_EQ(entries.size(), qsizetype(rows.size())) << what;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(entries[i].number, QString::fromLatin1(rows[i].number)) << what << " row " << i;
        EXPECT_EQ(entries[i].path, QString::fromLatin1(rows[i].path)) << what << " row " << i;
        EXPECT_EQ(entries[i].dateText, QString::fromLatin1(rows[i].dateText))
            << what << " row " << i;
    }
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An ASSERT cannot stand in a function that returns a value, so a failed open is recorded here
    // and the caller goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The file is flushed and closed when it goes out of scope, so the bytes are on hand for whatever
// the test loads next.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Lines(2) gives "/cfg/r1.txt|date" and "/cfg/r2.txt|date", each closed by CR LF, so the number of
// line ends equals the number of rows expected.
QByteArray Lines(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += "/cfg/r" + QByteArray::number(k) + ".txt|date\r\n";
    return bytes;
}

} // namespace

TEST(ParseFilesRegister, ReadsLinesByTheirForm) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<Row> rows;
    };
    // CR LF, LF and CR each end one line, even mixed in one file. Hence "a|x\r\r" is two lines,
    // the second empty, while "a|x\r\n" is one: text after the last line end counts as a row only
    // if there is some. The first bar splits path from date, a line without a bar is all date, and
    // an empty date reads as "N/A".
    const Case cases[] = {
        {"empty file", "", {}},
        {"written line",
         "C:\\cfg\\r1.txt|14:05:09 March 7 2007\r\n",
         {{"01", "C:\\cfg\\r1.txt", "14:05:09 March 7 2007"}}},
        {"bar alone", "|\r\n", {{"01", "", "N/A"}}},
        {"no bar", "just a note\r\n", {{"01", "", "just a note"}}},
        {"path without date", "/cfg/a.txt|\r\n", {{"01", "/cfg/a.txt", "N/A"}}},
        {"empty line", "\r\n", {{"01", "", "N/A"}}},
        {"empty line inside",
         "a|x\r\n\r\nb|y\r\n",
         {{"01", "a", "x"}, {"02", "", "N/A"}, {"03", "b", "y"}}},
        {"extra line end at the end", "a|x\r\n\r\n", {{"01", "a", "x"}, {"02", "", "N/A"}}},
        {"last line without line end", "a|x\r\nb|y", {{"01", "a", "x"}, {"02", "b", "y"}}},
        {"line feeds only", "a|x\nb|y\n", {{"01", "a", "x"}, {"02", "b", "y"}}},
        {"first bar splits", "a|x|y||\r\n", {{"01", "a", "x|y||"}}},
        {"carriage returns only", "a|x\rb|y\r", {{"01", "a", "x"}, {"02", "b", "y"}}},
        {"carriage return alone at the end", "a|x\r\r", {{"01", "a", "x"}, {"02", "", "N/A"}}},
        {"every line end at once",
         "a|x\r\nb|y\nc|z\rd|w",
         {{"01", "a", "x"}, {"02", "b", "y"}, {"03", "c", "z"}, {"04", "d", "w"}}},
        {"byte-order mark", "\xEF\xBB\xBF/cfg/a.txt|x\r\n", {{"01", "/cfg/a.txt", "x"}}},
    };
    for (const Case& c : cases)
        ExpectRows(ParseFilesRegister(c.bytes), c.rows, c.what);
}

TEST(ParseFilesRegister, NumbersWidenWithTheWholeFile) {
    struct Case {
        int lineCount;
        std::vector<std::pair<int, const char*>> numbers; // row (from 1), its number
    };
    // The width depends on the row count of the whole file: two digits up to 100 rows, three from
    // 101 on. It is a minimum, not the length of the largest number: row 100 of 100 is "100"
    // beside "01", and with 1200 rows the first is still "001" while row 1000 takes four digits.
    const Case cases[] = {
        {3, {{1, "01"}, {2, "02"}, {3, "03"}}},
        {100, {{1, "01"}, {9, "09"}, {10, "10"}, {99, "99"}, {100, "100"}}},
        {101, {{1, "001"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"}, {101, "101"}}},
        {1200, {{1, "001"}, {999, "999"}, {1000, "1000"}, {1200, "1200"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lineCount << " lines");
        const QVector<SavedFileEntry> entries = ParseFilesRegister(Lines(c.lineCount));
        ASSERT_EQ(entries.size(), c.lineCount);
        for (const auto& [row, number] : c.numbers)
            EXPECT_EQ(entries[row - 1].number, QString::fromLatin1(number))
                << c.lineCount << " lines, row " << row;
    }
}

// The argument is the count of rows already there, so 5 gives "6". The number stays unpadded until
// the register is loaded again and its rows are numbered afresh.
TEST(NextSavedFileNumber, CountsOnWithoutLeadingZeros) {
    EXPECT_EQ(NextSavedFileNumber(0), "1");
    EXPECT_EQ(NextSavedFileNumber(5), "6");
    EXPECT_EQ(NextSavedFileNumber(99), "100");
}

TEST(FilesRegisterLines, WritesPathBarAndDateText) {
    // The number is not part of the line: "7" in fourth place leaves no trace. A row with an empty
    // path still gets its bar, so that its text is read back as a date and not as a path.
    const QVector<SavedFileEntry> entries = {
        {"01", "C:\\cfg\\r1.txt", "14:05:09 March 7 2007"},
        {"02", "", "N/A"},         // was "|" alone
        {"03", "", "just a note"}, // was a line without "|"
        {"7", "/cfg/b.txt", "x|y"},
    };
    EXPECT_EQ(FilesRegisterLines(entries), QStringList({"C:\\cfg\\r1.txt|14:05:09 March 7 2007",
                                                        "|N/A", "|just a note", "/cfg/b.txt|x|y"}));
}

class FilesRegisterFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with paths in a
    // folder that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name = FilesRegisterFileName()) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(FilesRegisterFile, NoFileLoadsNoRows) {
    EXPECT_TRUE(LoadFilesRegisterFile(Path()).isEmpty());
}

TEST_F(FilesRegisterFile, EmptyRegisterWritesZeroBytesAndLoadsNoRows) {
    // Saving no rows still creates the file, and an empty file loads just like an absent one: as
    // no rows, without an error.
    SaveFilesRegisterFile(Path(), {});
    ASSERT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(QFile(Path()).size(), 0);
    EXPECT_TRUE(LoadFilesRegisterFile(Path()).isEmpty());
}

TEST_F(FilesRegisterFile, LoadAddSaveKeepsEveryByte) {
    // The sample mixes what a rewrite could easily disturb: a row without a path, a UTF-8 path
    // with a blank in it, a second bar inside the date, and two identical rows, which must both
    // survive.
    const QByteArray before = "C:\\cfg\\r1.txt|14:05:09 March 7 2007\r\n"
                              "|N/A\r\n"
                              "/home/\xc3\xa9va/sw 1.txt|9:05:03 PM March 7 2007\r\n"
                              "/cfg/x.txt|a|b\r\n"
                              "/cfg/x.txt|a|b\r\n";
    WriteBytes(Path(), before);

    QVector<SavedFileEntry> entries = LoadFilesRegisterFile(Path());
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[2].path, QString::fromUtf8("/home/\xc3\xa9va/sw 1.txt"));
    const QString number = NextSavedFileNumber(int(entries.size()));
    EXPECT_EQ(number, "6");
    entries.append({number, "/cfg/new.txt", "14:05:09 March 7 2007"});
    SaveFilesRegisterFile(Path(), entries);

    EXPECT_EQ(ReadBytes(Path()), before + "/cfg/new.txt|14:05:09 March 7 2007\r\n");
    const QVector<SavedFileEntry> again = LoadFilesRegisterFile(Path());
    ASSERT_EQ(again.size(), 6);
    // The row was appended as "6" but comes back as "06": the file holds no numbers, so loading
    // derives them from position and row count.
    EXPECT_EQ(again[5].number, "06");
    EXPECT_EQ(again[3].dateText, "a|b");
}

TEST_F(FilesRegisterFile, IrregularLinesComeBackInWrittenForm) {
    // Four lines go in and four come out, each in the form path, bar, date: "|" and the empty line
    // both become "|N/A", "note" gets a bar in front, and the last line gains the line end it
    // lacked.
    WriteBytes(Path(), "|\r\nnote\r\n\r\nlast|line");
    SaveFilesRegisterFile(Path(), LoadFilesRegisterFile(Path()));
    EXPECT_EQ(ReadBytes(Path()), "|N/A\r\n|note\r\n|N/A\r\nlast|line\r\n");
}

TEST_F(FilesRegisterFile, UnreadableFileFailsNamingIt) {
    // A folder of the register's name exists but is no file to read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(FilesRegisterFileName()));
    try {
        LoadFilesRegisterFile(Path());
        FAIL() << "loaded a folder";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(Path()))) << e.what();
        // The reason is compared with the system's own text for EISDIR, so the check holds
        // whatever language that text is in.
        EXPECT_TRUE(e.message().contains(qt_error_string(EISDIR))) << e.what();
    }
}

TEST_F(FilesRegisterFile, SaveIntoMissingFolderFailsNamingTheFile) {
    const QString target = Path("missing/" + FilesRegisterFileName());
    try {
        SaveFilesRegisterFile(target, {{"1", "/cfg/a.txt", "N/A"}});
        FAIL() << "saved into a missing folder";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(target))) << e.what();
    }
    // The failed save must not leave a file behind, nor create the folder to make room for it.
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(FilesRegisterFile, FailedSaveInReadOnlyFolderKeepsTheRegister) {
    const QByteArray before = "/cfg/a.txt|N/A\r\n";
    WriteBytes(Path(), before);
    // Without write permission on the folder no file can be created or renamed in it, while the
    // register inside stays readable for the comparison at the end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(Path("probe"));
    // Permission bits do not bind the superuser, so a trial file tells whether the folder really
    // refuses new files. If it does not, the test has nothing to show and is skipped, after the
    // permissions are put back so that the temporary folder can be removed.
    if (probe.open(QIODevice::WriteOnly)) { // the superuser writes there all the same
        probe.remove();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "read-only folders are writable for this user";
    }
    // EXPECT_THROW goes on after a failure, which the next line relies on: leaving the test here
    // would keep the folder read-only, and its content could not be deleted. Saving no rows would
    // empty the register if the save got through.
    EXPECT_THROW(SaveFilesRegisterFile(Path(), {}), FileError);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(Path()), before);
}

TEST_F(FilesRegisterFile, FailedReplaceKeepsTheRegister) {
    // The temporary file beside a name this long cannot be given its own name, so the
    // replacement fails for any user, the superuser too.
    const QString target = Path(QString(250, QLatin1Char('r')));
    const QByteArray before = "/cfg/a.txt|N/A\r\n";
    WriteBytes(target, before);
    EXPECT_THROW(SaveFilesRegisterFile(target, {{"1", "/cfg/b.txt", "x"}}), FileError);
    EXPECT_EQ(ReadBytes(target), before);
}

// Older registers were kept in the 8-bit code page: a line that is no UTF-8 reads in Latin-1 and
// goes back byte for byte, beside UTF-8 lines and rows added now.
TEST_F(FilesRegisterFile, ALineInThe8BitCodePageKeepsItsBytes) {
    // The encoding is chosen line by line. In the first line \xe9 is followed by a dot, which
    // cannot continue a UTF-8 sequence, so that line is Latin-1; the second is valid UTF-8 and is
    // read as such. Reading the whole file in one encoding would garble one of them.
    const QByteArray before = "/home/user/caf\xe9.txt|14:05:09 March 7 2007\r\n"
                              "/home/\xc3\xa9va/r1.txt|x\r\n"
                              "/cfg/\xe0 b\xf6rd.txt|\xe9t\xe9\r\n";
    WriteBytes(Path(), before);
    QVector<SavedFileEntry> entries = LoadFilesRegisterFile(Path());
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].path, QString::fromUtf8("/home/user/caf\xc3\xa9.txt"));
    EXPECT_EQ(entries[1].path, QString::fromUtf8("/home/\xc3\xa9va/r1.txt"));
    EXPECT_EQ(entries[2].dateText, QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    // The last character of this name has no Latin-1 form, so the added row has to be written in
    // UTF-8 although its neighbours go back in Latin-1.
    entries.append({"4", QString::fromUtf8("/cfg/\xc3\xa9t\xc3\xa9 \xe6\x97\xa5.txt"), "N/A"});
    SaveFilesRegisterFile(Path(), entries);
    EXPECT_EQ(ReadBytes(Path()), before + "/cfg/\xc3\xa9t\xc3\xa9 \xe6\x97\xa5.txt|N/A\r\n");
}

TEST_F(FilesRegisterFile, AByteOrderMarkIsReadAndNotWrittenBack) {
    // The mark must not end up in the first path, where it would be an invisible extra character
    // and the path would no longer name the file.
    WriteBytes(Path(), "\xEF\xBB\xBF/home/\xc3\xa9va/r1.txt|x\r\n");
    const QVector<SavedFileEntry> entries = LoadFilesRegisterFile(Path());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].path, QString::fromUtf8("/home/\xc3\xa9va/r1.txt"));
    SaveFilesRegisterFile(Path(), entries);
    EXPECT_EQ(ReadBytes(Path()), "/home/\xc3\xa9va/r1.txt|x\r\n");
}

// Once the reader dropped a line's leading U+FEFF as if it were the file's mark, so such a path
// lost a character at every load and save.
TEST(FilesRegisterBytes, ALineThatBeginsWithUFEFFKeepsIt) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int row;
        const char16_t* path;
        bool latin1;
    };
    // One mark at the very start belongs to the file, and any further one to the path. In the last
    // case the bytes left after the file's mark are EF BB BF E9 and a dot; E9 makes the line
    // invalid as UTF-8, so all of it reads as Latin-1 and the three mark bytes become three
    // visible characters.
    const Case cases[] = {
        {"second line", "a|x\r\n\xEF\xBB\xBF/cfg/b.txt|y\r\n", 1, u"\uFEFF/cfg/b.txt", false},
        {"first line after the file's mark", "\xEF\xBB\xBF\xEF\xBB\xBF/cfg/a.txt|x\r\n", 0,
         u"\uFEFF/cfg/a.txt", false},
        {"two of them", "a|b\r\nc\n\xEF\xBB\xBF\xEF\xBB\xBF|\r\r\n", 2, u"\uFEFF\uFEFF", false},
        {"first line in the 8-bit code page", "\xEF\xBB\xBF\xEF\xBB\xBF\xE9.txt|x\r\n", 0,
         u"\u00EF\u00BB\u00BF\u00E9.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<SavedFileEntry> rows = ParseFilesRegister(c.bytes);
        ASSERT_GT(rows.size(), c.row);
        EXPECT_EQ(rows[c.row].path, QStringView(c.path).toString());
        EXPECT_EQ(rows[c.row].latin1, c.latin1);
        // Rows are compared here, not bytes, since "c" goes back as "|c" and all line ends become
        // CR LF. When the first path itself begins with the mark's bytes, the writer has to put a
        // mark of the file before it, or the next read would take the path's own.
        const QVector<SavedFileEntry> again = ParseFilesRegister(FilesRegisterBytes(rows));
        ASSERT_EQ(again.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(again[i].path, rows[i].path) << "row " << i;
            EXPECT_EQ(again[i].dateText, rows[i].dateText) << "row " << i;
            EXPECT_EQ(again[i].latin1, rows[i].latin1) << "row " << i;
        }
    }
    // A first line of other bytes still gets no mark.
    EXPECT_EQ(FilesRegisterBytes({{"01", "/cfg/a.txt", "x"}}), "/cfg/a.txt|x\r\n");
}

TEST_F(FilesRegisterFile, CarriageReturnLineEndsComeBackAsOneRowPerLine) {
    // If CR did not end a line, both paths would merge into one row, and the next save would make
    // that permanent.
    WriteBytes(Path(), "/cfg/a.txt|x\r/cfg/b.txt|y\r");
    SaveFilesRegisterFile(Path(), LoadFilesRegisterFile(Path()));
    EXPECT_EQ(ReadBytes(Path()), "/cfg/a.txt|x\r\n/cfg/b.txt|y\r\n");
}

// Only a regular file of sane size is read: a pipe would hold up the start, a device or a huge
// line would exhaust memory and time. Each is reported, naming the file and the reason.
TEST_F(FilesRegisterFile, OnlyARegularFileOfSaneSizeIsLoaded) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    // The link case shows that the kind is taken from what the name leads to, not from the link
    // itself. The two sizes are checked separately: the large file is one byte over the file
    // limit, while the long line sits in a file far smaller than that.
    const Case cases[] = {
        {"a pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); },
         "pipe"},
        {"a link to a device",
         [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); }, "device"},
        {"a file over 64 MB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("/cfg/a.txt|x\r\n");
             ASSERT_TRUE(file.resize(kFilesRegisterMaxBytes + 1)); // sparse: costs no space
         },
         "64 MB"},
        {"a line over 64 KB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The second line is 5 + kFilesRegisterMaxLine + 2 bytes long, thus 7 over the limit.
             // The good line before it shows that lines are counted from 1 in the message, and
             // that one bad line refuses the whole file.
             file.write("/cfg/a.txt|x\r\n/cfg/" + QByteArray(kFilesRegisterMaxLine, 'p') +
                        "|x\r\n");
         },
         "Line 2 is longer than 64 KB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a name of its own because what the earlier ones made is still in the
        // folder.
        const QString path = Path(QStringLiteral("register%1.ini").arg(++n));
        c.make(path);
        try {
            const auto rows = LoadFilesRegisterFile(path);
            ADD_FAILURE() << c.what << ": loaded " << rows.size() << " rows";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.reason))) << e.what();
        }
    }
    // A line of exactly the limit is still a path.
    WriteBytes(Path(), "/" + QByteArray(kFilesRegisterMaxLine - 3, 'p') + "|x\r\n");
    EXPECT_EQ(LoadFilesRegisterFile(Path()).size(), 1);
}

// A close killed between writing the temporary register and renaming it leaves it beside the
// register; the next start removes it, and only what has the writer's own name and is stale.
// Files the user named like a temporary file of another writer are the user's.
TEST_F(FilesRegisterFile, StaleTemporaryRegistersAreRemoved) {
    const QDateTime now = QDateTime::currentDateTime();
    // Names that go are this prefix plus exactly six letters or digits: "abc" is too short and
    // "abcdefg" too long. "2023q4" has six as well, but stands after a plain dot without the
    // infix, so that file stays.
    const QString own = QStringLiteral("files_saved.ini") + QLatin1String(kUnfinishedInfix);
    const QStringList names = {
        own + "aBcDeF",           own + "Zz09xy",
        own + "fresh1",           own + "abc",
        own + "abcdefg",          "other.ini" + QLatin1String(kUnfinishedInfix) + "aBcDeF",
        "files_saved.ini.aBcDeF", "files_saved.ini.backup",
        "files_saved.ini.2023q4", "files_saved.ini"};
    for (const QString& name : names) {
        WriteBytes(Path(name), "/cfg/a.txt|x\r\n");
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const bool fresh = name.endsWith("fresh1");
        // The time is set after the content is written, as writing would renew it. Five seconds
        // must count as fresh, since another save could still be at work on such a file; an hour
        // counts as stale.
        ASSERT_TRUE(file.setFileTime(fresh ? now.addSecs(-5) : now.addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    // The link's name fits the pattern and its target is an hour old, yet it stays: being a link
    // is enough to be spared.
    ASSERT_TRUE(QFile::link(Path("files_saved.ini.backup"), Path(own + "LinkEd")));
    RemoveStaleRegisterTemporaries(Path(), now);
    // QDir::System also lists links whose target is gone. Had the clean-up followed the link and
    // deleted the backup, the link would still show here and the backup's absence would be
    // noticed.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System);
    left.sort();
    QStringList expected = {"files_saved.ini",
                            own + "LinkEd",
                            own + "abc",
                            own + "abcdefg",
                            own + "fresh1",
                            "other.ini" + QLatin1String(kUnfinishedInfix) + "aBcDeF",
                            "files_saved.ini.aBcDeF",
                            "files_saved.ini.backup",
                            "files_saved.ini.2023q4"};
    expected.sort();
    EXPECT_EQ(left, expected);
}

// The register's temporary file carries the writer's own name while it is written, and
// nothing is left of it after.
TEST_F(FilesRegisterFile, TheTemporaryRegisterHasTheWritersOwnName) {
    QStringList seen;
    // The hook stays set after the save and refers to the local list, so it is cleared as soon as
    // the save returns; otherwise a later test's write would call it with a dead reference.
    SetLineFileOpenedHook(
        [&seen](QFileDevice& file) { seen << QFileInfo(file.fileName()).fileName(); });
    SaveFilesRegisterFile(Path(), {{"1", "/cfg/a.txt", "N/A"}});
    SetLineFileOpenedHook({});
    // One save opens one file for writing. The name is taken while that file is open, because
    // after the rename it can no longer be seen in the folder.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(UnfinishedFilePattern("files_saved.ini")).match(seen[0]).hasMatch())
        << seen[0].toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"files_saved.ini"}));
}

TEST(FilesRegisterRefusal, NamesTheCharacterTheRegisterCannotHold) {
    struct Case {
        const char* path;
        const char* named; // empty: the register holds it
    };
    // An empty answer means the path can be stored. Bar, LF and CR are refused because reading
    // would take them for the separator or a line end: "out|pipe.txt" would come back as path
    // "out" and date "pipe.txt". A tab, an accent or an ampersand does no harm.
    const Case cases[] = {
        {"/home/user/out|pipe.txt", "the character \"|\""},
        {"/home/user/two\nlines.txt", "a line break (LF)"},
        {"/home/user/two\rlines.txt", "a line break (CR)"},
        {"/home/user/caf\xc3\xa9 & tab\there.txt", ""},
    };
    for (const Case& c : cases) {
        const QString refusal = FilesRegisterRefusal(QString::fromUtf8(c.path));
        if (!*c.named) {
            EXPECT_TRUE(refusal.isEmpty()) << c.path << ": " << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.contains(QLatin1String(c.named))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("nothing was written")))
            << refusal.toStdString();
    }
}

// The lines a long register is read into: each holds its written-back form, which the close
// writes as it stands, and gives the cells the rows show.
TEST(ReadFilesRegisterLines, EveryLineHoldsItsWrittenForm) {
    struct Case {
        const char* what;
        QByteArray line;
        QByteArray written;
        QString path;
        QString dateText;
        bool latin1;
    };
    // Line and written form differ in three cases: a line without a bar gets one in front, an
    // empty date becomes "N/A", and an empty line gets both. Elsewhere the bytes stay as read,
    // including Latin-1 ones, for which the flag covers path and date together.
    const Case cases[] = {
        {"plain", "/cfg/a.txt|x", "/cfg/a.txt|x", "/cfg/a.txt", "x", false},
        {"no bar", "a note", "|a note", "", "a note", false},
        {"empty date", "/cfg/a.txt|", "/cfg/a.txt|N/A", "/cfg/a.txt", "N/A", false},
        {"empty line", "", "|N/A", "", "N/A", false},
        {"second bar in the date", "a|b|", "a|b|", "a", "b|", false},
        {"UTF-8", "/home/\xc3\xa9va.txt|\xc3\xa9t\xc3\xa9",
         "/home/\xc3\xa9va.txt|\xc3\xa9t\xc3\xa9", QStringLiteral("/home/\u00e9va.txt"),
         QStringLiteral("\u00e9t\u00e9"), false},
        {"Latin-1 without bar", "caf\xe9", "|caf\xe9", "", QStringLiteral("caf\u00e9"), true},
        {"Latin-1", "/caf\xe9|\xe9t\xe9", "/caf\xe9|\xe9t\xe9", QStringLiteral("/caf\u00e9"),
         QStringLiteral("\u00e9t\u00e9"), true},
        {"byte-order mark opening a later line: the line's own", "\xEF\xBB\xBF/\xc3\xa9.txt|x",
         "\xEF\xBB\xBF/\xc3\xa9.txt|x", QStringView(u"\ufeff/\u00e9.txt").toString(), "x", false},
        {"byte-order mark after the bar", "/a|\xEF\xBB\xBFx", "/a|\xEF\xBB\xBFx", "/a",
         QStringLiteral("\ufeffx"), false},
    };
    for (const Case& c : cases) {
        // Behind a first line, so that a mark at the line's start is no mark of the file.
        const QByteArray bytes = "first|line\r\n" + c.line + "\r\n";
        QList<SavedFileLine> lines;
        // The callback receives each line as an rvalue and has to move it out to keep it, so a
        // caller can store the lines without copying their bytes.
        ReadFilesRegisterLines(bytes,
                               [&lines](SavedFileLine&& line) { lines.append(std::move(line)); });
        ASSERT_EQ(lines.size(), 2) << c.what;
        const SavedFileLine& line = lines.at(1);
        EXPECT_EQ(line.written(), QByteArrayView(c.written)) << c.what;
        EXPECT_EQ(line.path(), c.path) << c.what;
        EXPECT_EQ(line.dateText(), c.dateText) << c.what;
        EXPECT_EQ(line.latin1, c.latin1) << c.what;
        EXPECT_EQ(SavedFileNumber(line), "02") << c.what;
        // The same bytes go through the other reader, which yields separate texts. Both must agree
        // on the cells, or a row would look different depending on how the register was loaded.
        const QVector<SavedFileEntry> entries = ParseFilesRegister(bytes);
        ASSERT_EQ(entries.size(), 2) << c.what;
        const SavedFileEntry& entry = entries.at(1);
        EXPECT_EQ(entry.path, line.path()) << c.what;
        EXPECT_EQ(entry.dateText, line.dateText()) << c.what;
        // The same bytes behind the same first line, whichever way they are written.
        QByteArray written = "first|line\r\n";
        // Appends to what the buffer already holds, line end included. The first line is put there
        // by hand so that the result can be compared with a whole register of two rows.
        AppendFilesRegisterLine(written, line);
        EXPECT_EQ(written, FilesRegisterBytes({entries.at(0), entry})) << c.what;
    }
}

// A row made from texts is encoded as the close writes it, in Latin-1 only when asked.
TEST(FilesRegisterLineOf, EncodesTheTextsAsTheCloseWritesThem) {
    const SavedFileLine utf8 = FilesRegisterLineOf(QString::fromUtf8("/\xc3\xa9.txt"), u"x");
    EXPECT_EQ(utf8.written(), QByteArrayView("/\xc3\xa9.txt|x"));
    EXPECT_EQ(utf8.path(), QString::fromUtf8("/\xc3\xa9.txt"));
    // The empty date stays empty here, whereas a line read from a register gets "N/A" in its
    // place. A caller that wants "N/A" in the file has to pass it.
    const SavedFileLine latin1 =
        FilesRegisterLineOf(QString::fromUtf8("/\xc3\xa9.txt"), QString(), true);
    EXPECT_EQ(latin1.written(), QByteArrayView("/\xe9.txt|"));
    EXPECT_EQ(latin1.dateText(), "");
}
