#pragma once
// A row of LV_SSID_VLANs: the VLAN an SSID of a radio is bound to.

#include <QString>
#include <QStringList>

struct SSIDVLANRow {
    QString radio; // "Interface": radio digit of the chosen SSID
    QString ssid;  // "SSID"
    QString vlan;  // "VLAN", as typed

    QStringList cells() const;
    static SSIDVLANRow fromCells(const QStringList& cells);
};
