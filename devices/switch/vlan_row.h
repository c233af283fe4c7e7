#pragma once
// One row of LV_Sw_VLANs: the VLAN number and name, free texts as typed.

#include <QString>
#include <QStringList>

struct VLANRow {
    QString number; // "Vlan Number"
    QString name;   // "Vlan Name"

    QStringList cells() const;
    static VLANRow fromCells(const QStringList& cells);
};
