/*
 * One cell order serves both directions, and a cell missing from the list reads as empty.
 */
#include "devices/switch/switch_interface_row.h"

QStringList SwitchInterfaceRow::cells() const {
    return {name, ip, mask, description, noShut};
}

SwitchInterfaceRow SwitchInterfaceRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4)};
}
