#pragma once
// A row of a device's command list (LV_OTH_Commands, LV_Sw_OTH_Commands, LV_AP_OTH): the whole
// text of the chosen command item, its blanks and its comment after "#" included.

#include <QString>
#include <QStringList>

struct OTHCommandRow {
    QString command; // "Command"

    QStringList cells() const;
    static OTHCommandRow fromCells(const QStringList& cells);
};
