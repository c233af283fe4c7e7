/*
 * Chooses the folders for the register and for saved files. Both choices start from ProgramFolder
 * and turn to the user's own locations when RunsInstalled says so; nothing is cached, so
 * SetProgramFolder affects the next call.
 */
#include "app/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& FolderSet() {
    static QString folder;
    return folder;
}

// The desktop entry an installed program has under its prefix.
const char* const kDesktopEntry = "share/applications/noska-qtv.desktop";

} // namespace

QString ProgramFolder() {
    // Setting an empty folder brings back the executable's own.
    return FolderSet().isEmpty() ? QCoreApplication::applicationDirPath() : FolderSet();
}

void SetProgramFolder(const QString& folder) {
    FolderSet() = folder;
}

bool RunsInstalled(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    // A folder that does not exist is not writable either, so it counts as installed.
    if (!folder.isWritable())
        return true;
    // A prefix the user may write (~/.local): bin/ beside share/applications/ with our entry.
    if (folder.fileName() != QLatin1String("bin"))
        return false;
    const QDir prefix(folder.absoluteFilePath() + QLatin1String("/.."));
    // For ~/.local/bin the entry is looked for under ~/.local/share/applications.
    return QFileInfo(prefix.filePath(QLatin1String(kDesktopEntry))).isFile();
}

QString RegisterFolder() {
    const QString program = ProgramFolder();
    if (!RunsInstalled(program))
        return program;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString SaveFolder() {
    QString folder = ProgramFolder();
    if (RunsInstalled(folder)) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    // The result ends in a slash, unlike RegisterFolder's, so a file name can follow directly.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
