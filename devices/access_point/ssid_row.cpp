/*
 * Maps the row to three cells and back in one order; a missing cell reads as an empty string.
 */
#include "devices/access_point/ssid_row.h"

QStringList SSIDRow::cells() const {
    return {radio, ssid, guest};
}

SSIDRow SSIDRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2)};
}
