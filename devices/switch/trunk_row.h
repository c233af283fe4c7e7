#pragma once
// One row of LV_Trunk: a port that becomes a trunk (its short name, " f0/3") and its
// encapsulation ("ISL" or "Dot1Q").

#include <QString>
#include <QStringList>

struct TrunkRow {
    QString port;          // "Interface"
    QString encapsulation; // "Encapsulation"

    QStringList cells() const;
    static TrunkRow fromCells(const QStringList& cells);
};
