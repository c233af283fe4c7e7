/*
 * Converts a row to cells and back in one shared column order; missing cells become empty texts.
 */
#include "devices/router/routing_protocol_row.h"

QStringList RoutingProtocolRow::cells() const {
    return {type, number, routerID, network, area, metric};
}

RoutingProtocolRow RoutingProtocolRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2),
            cells.value(3), cells.value(4), cells.value(5)};
}
