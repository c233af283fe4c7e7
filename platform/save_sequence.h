#pragma once
// The one way the program saves a file of lines that the user names: the shared save dialog
// (its folder and title set, the name it last held offered unless a default name is given), the
// register number and date text taken before the dialog opens, the file written, its register
// row added and the file opened with the desktop's program. A cancel writes, registers and
// opens nothing; a name the register cannot hold (a "|" or a line break in it), a name that
// stands for no regular file and a file that cannot be written raise FileError before anything
// is registered or opened. The script save and the subnetting report both use it.

#include "platform/save_dialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class SavedFilesList;

class SaveSequence {
public:
    SaveSequence(SaveDialog& dialog, SavedFilesList& savedFiles)
        : dialog_(dialog), savedFiles_(savedFiles) {}

    // The folder the dialog starts in, with its trailing separator.
    QString Folder;

    // True when the file was written and registered; false after a cancel.
    bool Save(QWidget* owner, const QString& title, const std::optional<QString>& defaultName,
              const QStringList& lines);
    // The same for a file formed as its bytes already (the lines with their CR LF).
    bool SaveBytes(QWidget* owner, const QString& title, const std::optional<QString>& defaultName,
                   const QByteArray& bytes);

private:
    bool SaveWith(QWidget* owner, const QString& title, const std::optional<QString>& defaultName,
                  const std::function<void(const QString& path)>& write);

    SaveDialog& dialog_;
    SavedFilesList& savedFiles_;
};
