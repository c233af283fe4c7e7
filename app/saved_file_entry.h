#pragma once
// One row of the saved-files register: the sequence number shown in the "#" column, the saved
// file's full path and the date text of the moment its save began. The number is not stored
// in the register file; every load numbers the rows afresh.

#include <QString>

struct SavedFileEntry {
    QString number;
    QString path;
    QString dateText;
};
