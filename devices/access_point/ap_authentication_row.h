#pragma once
// A row of LV_AP_Authe_Interfaces: the authentication of an SSID with its list names. The two
// list cells keep the order of the edits whatever the mode: for "network-eap" the first holds the
// EAP list and the second the MAC-address list.

#include <QString>
#include <QStringList>

struct APAuthenticationRow {
    QString radio;      // "Interface": radio digit of the chosen SSID
    QString ssid;       // "SSID"
    QString mode;       // "Authentication": "open", "network-eap" or "shared"
    QString firstList;  // "MAC List": the first list edit's text
    QString secondList; // "EAP List": the second list edit's text

    QStringList cells() const;
    static APAuthenticationRow fromCells(const QStringList& cells);
};
