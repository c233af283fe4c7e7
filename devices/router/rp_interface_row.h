#pragma once
// A row of the advertise list LV_RP_Interfaces: one checked router interface with the network it
// lies in. The routing-protocol editor takes its networks from these rows.

#include <QString>
#include <QStringList>

struct RPInterfaceRow {
    QString interfaceName; // "Int": the interface's short name, f0/0
    QString network;       // "Network": address AND mask
    QString ip;            // "IP"
    QString mask;          // "SM"

    QStringList cells() const;
    static RPInterfaceRow fromCells(const QStringList& cells);
};
