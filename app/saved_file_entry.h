#pragma once
// One row of the saved-files register: the sequence number shown in the "#" column, the saved
// file's full path and the date text of the moment its save began. The number is not stored
// in the register file; every load numbers the rows afresh.

#include <QString>

struct SavedFileEntry {
    QString number;
    QString path;
    QString dateText;
    // Read from a line that was no UTF-8 (the 8-bit code page of older registers): written back
    // in Latin-1, so its bytes stay as they were.
    bool latin1 = false;
};
// Moved as plain bytes when a list of rows grows.
Q_DECLARE_TYPEINFO(SavedFileEntry, Q_RELOCATABLE_TYPE);
