/*
 * Both directions share one cell order: VLAN first, then port.
 */
#include "devices/switch/port2vlan_row.h"

QStringList Port2VLANRow::cells() const {
    return {vlan, port};
}

Port2VLANRow Port2VLANRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1)};
}
