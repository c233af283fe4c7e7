#pragma once
// A row of LV_AP_BroadcastKey: how often a VLAN's broadcast key changes.

#include <QString>
#include <QStringList>

struct BroadcastKeyRow {
    QString radio;   // "Interface": radio digit
    QString vlan;    // "Vlan"
    QString seconds; // "Change every": seconds, as typed

    QStringList cells() const;
    static BroadcastKeyRow fromCells(const QStringList& cells);
};
