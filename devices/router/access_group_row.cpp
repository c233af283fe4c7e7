/*
 * Both directions use the order interface, list number, direction; cells that are absent become
 * empty strings.
 */
#include "devices/router/access_group_row.h"

QStringList AccessGroupRow::cells() const {
    return {interfaceName, number, direction};
}

AccessGroupRow AccessGroupRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2)};
}
