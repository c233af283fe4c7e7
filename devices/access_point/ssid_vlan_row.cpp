/*
 * Cell order here is radio, SSID, VLAN in both directions; a short list leaves the last fields
 * empty.
 */
#include "devices/access_point/ssid_vlan_row.h"

QStringList SSIDVLANRow::cells() const {
    return {radio, ssid, vlan};
}

SSIDVLANRow SSIDVLANRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2)};
}
