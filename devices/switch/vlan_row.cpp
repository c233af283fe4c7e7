/*
 * Turns a VLAN row into its two list cells and back.
 */
#include "devices/switch/vlan_row.h"

QStringList VLANRow::cells() const {
    return {number, name};
}

VLANRow VLANRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1)};
}
