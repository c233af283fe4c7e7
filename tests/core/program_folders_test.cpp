// Where the program keeps the register and where its save dialogs start: its own folder when
// run from where it was built, the user's data and documents folders when installed.
#include "app/program_folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A scratch tree with its own home folder, which HOME names while it lives.
class Tree {
public:
    // The old HOME is saved in the initialiser, before the body replaces it.
    Tree() : home_(qgetenv("HOME")) {
        EXPECT_TRUE(dir_.isValid());
        Make("home");
        qputenv("HOME", Path("home").toLocal8Bit());
    }
    // The body runs before the members are destroyed, so the program folder is cleared and HOME
    // put back before QTemporaryDir removes the tree.
    ~Tree() {
        SetProgramFolder(QString());
        qputenv("HOME", home_);
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    // A folder, or an empty file where the name ends in ".desktop".
    void Make(const QString& name) const {
        // The last layout's path ends in "/x", so it takes this branch and makes noska-qtv.desktop
        // itself a folder.
        if (!name.endsWith(QLatin1String(".desktop"))) {
            EXPECT_TRUE(QDir().mkpath(Path(name)));
            return;
        }
        // Opening a file does not create its parent folders, so they are made first.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(Path(name)).path()));
        QFile entry(Path(name));
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir dir_;
    QByteArray home_;
};

// Asked anew on each call and not kept, because the answer can change with HOME, which every Tree
// sets to a folder of its own.
QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

struct Layout {
    const char* what;
    const char* programFolder;
    std::vector<const char*> made;
    bool installed;
};

// An installed program here needs a folder named bin and the regular file
// share/applications/noska-qtv.desktop under the same prefix. The second layout has both; the
// others each miss something.
const Layout kLayouts[] = {
    {"the build folder", "build", {"build"}, false},
    {"bin of a prefix with the entry",
     "prefix/bin",
     {"prefix/bin", "prefix/share/applications/noska-qtv.desktop"},
     true},
    {"bin of a prefix without the entry",
     "prefix/bin",
     {"prefix/bin", "prefix/share/applications"},
     false},
    {"bin beside another program's entry",
     "prefix/bin",
     {"prefix/bin", "prefix/share/applications/other.desktop"},
     false},
    {"another folder beside the entry",
     "prefix/tools",
     {"prefix/tools", "prefix/share/applications/noska-qtv.desktop"},
     false},
    {"bin where the entry is a folder",
     "prefix/bin",
     {"prefix/bin", "prefix/share/applications/noska-qtv.desktop/x"},
     false},
};

} // namespace

TEST(ProgramFolders, RegisterAndSaveFolderOfEachLayout) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        // A fresh tree for each layout, so an entry made for one cannot make the next look
        // installed.
        Tree tree;
        tree.Make("home/Documents");
        for (const char* made : layout.made)
            tree.Make(QString::fromLatin1(made));
        const QString program = tree.Path(QString::fromLatin1(layout.programFolder));
        SetProgramFolder(program);
        EXPECT_EQ(RunsInstalled(program), layout.installed);
        if (layout.installed) {
            EXPECT_EQ(RegisterFolder(), DataFolder());
            // Also makes sure that the data folder lies in the scratch home and not in the real
            // one.
            EXPECT_TRUE(DataFolder().startsWith(tree.Path("home") + "/"));
            EXPECT_TRUE(QFileInfo(RegisterFolder()).isDir()) << "the data folder is made";
            EXPECT_EQ(SaveFolder(), tree.Path("home/Documents/"));
        } else {
            EXPECT_EQ(RegisterFolder(), program);
            // The save folder ends in a slash, the register folder does not.
            EXPECT_EQ(SaveFolder(), program + "/");
        }
    }
}

// Here home/Documents is left out on purpose; the save folder then falls back to home, still with
// its closing slash.
TEST(ProgramFolders, InstalledWithoutDocumentsFolderSavesInHome) {
    Tree tree;
    tree.Make("prefix/bin");
    tree.Make("prefix/share/applications/noska-qtv.desktop");
    SetProgramFolder(tree.Path("prefix/bin"));
    EXPECT_EQ(SaveFolder(), tree.Path("home/"));
}

// No bin folder and no desktop entry here: being unable to write into the folder is enough to
// count as installed.
TEST(ProgramFolders, AFolderThatTakesNoNewFilesIsAnInstalledProgram) {
    Tree tree;
    tree.Make("home/Documents");
    tree.Make("opt/noska");
    const QString program = tree.Path("opt/noska");
    QFile::setPermissions(program,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // A user such as root can write whatever the permission bits say. The checks are then left out
    // and the test is skipped at the end.
    const bool writable = QFileInfo(program).isWritable();
    if (!writable) {
        SetProgramFolder(program);
        EXPECT_TRUE(RunsInstalled(program));
        EXPECT_EQ(RegisterFolder(), DataFolder());
        EXPECT_EQ(SaveFolder(), tree.Path("home/Documents/"));
    }
    // Write permission comes back before the skip below, which leaves the function at once.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        GTEST_SKIP() << "read-only folders are writable for this user";
}
