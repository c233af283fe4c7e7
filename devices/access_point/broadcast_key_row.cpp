/*
 * Converts a row to list cells and back, reading missing cells as empty texts.
 */
#include "devices/access_point/broadcast_key_row.h"

QStringList BroadcastKeyRow::cells() const {
    return {radio, vlan, seconds};
}

BroadcastKeyRow BroadcastKeyRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2)};
}
