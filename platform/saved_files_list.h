#pragma once
// What a save needs of the register of saved files: how many rows it holds, whether it can hold
// a row for a file name, and a new row for a file saved by a command that began while it held
// count rows.

#include <QString>

class SavedFilesList {
public:
    virtual int SavedFilesCount() const = 0;
    // Why the register cannot hold a row for a file of that path, naming the character it
    // cannot keep; empty when it can. Asked before the file is written.
    virtual QString RefusalOf(const QString& path) const = 0;
    virtual void AddSavedFile(int count, const QString& path, const QString& dateText) = 0;

protected:
    ~SavedFilesList() = default;
};
