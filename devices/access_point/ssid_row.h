#pragma once
// A row of LV_SSID: a service set identifier on a radio with its guest or proxy-mobile word.

#include <QString>
#include <QStringList>

struct SSIDRow {
    QString radio; // "Interface": radio digit
    QString ssid;  // "SSID", as typed
    QString
        guest; // untitled: "guest-mode", "no guest-mode", "ip proxy-mobile" or "no proxy-mobile"

    QStringList cells() const;
    static SSIDRow fromCells(const QStringList& cells);
};
