/*
 * Converts between fields and cells by position, so both methods must keep the same order.
 */
#include "devices/access_point/ap_interface_row.h"

QStringList APInterfaceRow::cells() const {
    return {radio, antenna, direction, power, channelMode, channel};
}

APInterfaceRow APInterfaceRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2),
            cells.value(3), cells.value(4), cells.value(5)};
}
