#pragma once
// One row of the switch's interface list LV_Sw_Interfaces: caption "int" ("f0/3", or "VLAN",
// one blank and the VLAN number) and the cells IP, SM, Description (or "") and the no-shut cell
// ("no shut" or "").

#include <QString>
#include <QStringList>

struct SwitchInterfaceRow {
    QString name;
    QString ip;
    QString mask;
    QString description;
    QString noShut;

    QStringList cells() const;
    static SwitchInterfaceRow fromCells(const QStringList& cells);
};
