#pragma once
// One row of LV_Sw_Ports2VLANs: an access port of a VLAN. The VLAN number is "" when the port
// was added while no VLAN was offered; the port is its short name, leading blank included
// (" f0/3").

#include <QString>
#include <QStringList>

struct Port2VLANRow {
    QString vlan; // "VLAN"
    QString port; // "Interface"

    QStringList cells() const;
    static Port2VLANRow fromCells(const QStringList& cells);
};
