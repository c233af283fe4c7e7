#pragma once
// One row of the router's interface list: caption "int" (the short name, "s0", "f0/1") and
// the cells IP, SM, Speed (clock rate or empty), Description (or empty) and the no-shut cell
// ("no shut" or empty).

#include <QStringList>

struct RouterInterfaceRow {
    QString name;
    QString ip;
    QString mask;
    QString clockRate;
    QString description;
    QString noShut;

    QStringList cells() const { return {name, ip, mask, clockRate, description, noShut}; }
    static RouterInterfaceRow fromCells(const QStringList& c) {
        auto at = [&c](int i) { return i < c.size() ? c.at(i) : QString(); };
        return {at(0), at(1), at(2), at(3), at(4), at(5)};
    }
};
