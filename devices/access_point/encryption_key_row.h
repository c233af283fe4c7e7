#pragma once
// A row of LV_AP_Encryption: one WEP key of a VLAN.

#include <QString>
#include <QStringList>

struct EncryptionKeyRow {
    QString radio;       // "Interface": radio digit
    QString vlan;        // "VLAN"
    QString slot;        // "Key": "1" to "4"
    QString size;        // "Size": "40bit" or "128bit"
    QString key;         // "Encryption Key", as typed
    QString transmitKey; // untitled: "transmit-key" or empty

    QStringList cells() const;
    static EncryptionKeyRow fromCells(const QStringList& cells);
};
