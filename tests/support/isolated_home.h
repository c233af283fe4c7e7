#pragma once
// Each test program runs as many processes at once (one per test under ctest), and every one of
// them would read and write the same test-mode settings and data files under the user's home.
// Pointing HOME at a folder of the process's own keeps one test's settings out of another's.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

inline void UseHomeOfOwn() {
    static QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
}
