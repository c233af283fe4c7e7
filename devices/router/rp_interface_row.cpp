/*
 * Turns a row into list cells and back; a missing cell reads as empty.
 */
#include "devices/router/rp_interface_row.h"

QStringList RPInterfaceRow::cells() const {
    return {interfaceName, network, ip, mask};
}

RPInterfaceRow RPInterfaceRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), cells.value(3)};
}
