#pragma once
// A row of LV_AP_Interfaces: one radio interface with its antenna, power and channel.

#include <QString>
#include <QStringList>

struct APInterfaceRow {
    QString radio;       // "Interface": radio digit "0" or "1"
    QString antenna;     // "Antenna": "receive" or "transmit"
    QString direction;   // "Direction": "diversity", "left" or "right"
    QString power;       // "Power": milliwatts or "max"
    QString channelMode; // "Channel": "number", "frequency" or "least-congested"
    QString channel;     // "Number": channel number or centre frequency in MHz

    QStringList cells() const;
    static APInterfaceRow fromCells(const QStringList& cells);
};
