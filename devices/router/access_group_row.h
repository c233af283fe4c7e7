#pragma once
// A row of LV_AccessGroup: an access list bound to a router interface in one direction.

#include <QString>
#include <QStringList>

struct AccessGroupRow {
    QString interfaceName; // "Interface": s0, e0/0
    QString number;        // "ACL #"
    QString direction;     // "Direction": "in" or "out"

    QStringList cells() const;
    static AccessGroupRow fromCells(const QStringList& cells);
};
