/*
 * Turns a trunk row into its two list cells and back.
 */
#include "devices/switch/trunk_row.h"

QStringList TrunkRow::cells() const {
    return {port, encapsulation};
}

TrunkRow TrunkRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1)};
}
