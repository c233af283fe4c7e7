/*
 * Maps a route to four cells and back in the same order.
 */
#include "devices/router/route_row.h"

QStringList RouteRow::cells() const {
    return {type, network, mask, gateway};
}

RouteRow RouteRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), cells.value(3)};
}
