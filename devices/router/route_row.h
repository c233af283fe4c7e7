#pragma once
// A row of LV_Routes: one static, default or dynamic route.

#include <QString>
#include <QStringList>

struct RouteRow {
    QString type;    // "Type": "Static", "Default" or "Dynamic"
    QString network; // "Network"
    QString mask;    // "Mask"
    QString gateway; // "Gateway"

    QStringList cells() const;
    static RouteRow fromCells(const QStringList& cells);
};
