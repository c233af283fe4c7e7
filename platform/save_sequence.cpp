#include "platform/save_sequence.h"

#include "platform/desktop_services.h"
#include "platform/errors.h"
#include "platform/line_file.h"
#include "platform/saved_files_list.h"
#include "platform/time_stamp.h"

bool SaveSequence::Save(QWidget* owner, const QString& title,
                        const std::optional<QString>& defaultName, const QStringList& lines) {
    return SaveWith(owner, title, defaultName,
                    [&lines](const QString& path) { WriteLinesFile(path, lines); });
}

bool SaveSequence::SaveBytes(QWidget* owner, const QString& title,
                             const std::optional<QString>& defaultName, const QByteArray& bytes) {
    return SaveWith(owner, title, defaultName,
                    [&bytes](const QString& path) { WriteFileBytes(path, bytes); });
}

bool SaveSequence::SaveWith(QWidget* owner, const QString& title,
                            const std::optional<QString>& defaultName,
                            const std::function<void(const QString& path)>& write) {
    dialog_.InitialDir = Folder;
    dialog_.Title = title;
    // The register row carries the moment the save began, not the moment the file was written.
    const int count = savedFiles_.SavedFilesCount();
    QString dateText;
    TimeStamp(0, Desktop().Now(), dateText);
    if (defaultName)
        dialog_.FileName = *defaultName;
    if (!dialog_.Execute(owner))
        return false;
    const QString path = dialog_.FileName;
    // A name the dialog could not hand over whole would write a look-alike file.
    if (const QString refusal = NameNotWholeRefusal(path); !refusal.isEmpty())
        throw FileError(refusal);
    // A name the register cannot keep is refused before anything is written.
    if (const QString refusal = savedFiles_.RefusalOf(path); !refusal.isEmpty())
        throw FileError(refusal);
    write(path);
    savedFiles_.AddSavedFile(count, path, dateText);
    Desktop().OpenWithDesktop(path);
    return true;
}
