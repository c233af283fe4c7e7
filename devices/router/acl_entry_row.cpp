/*
 * Maps an entry to seven cells and back in one fixed order; missing cells read as empty.
 */
#include "devices/router/acl_entry_row.h"

QStringList ACLEntryRow::cells() const {
    return {type, number, access, protocol, source, portApp, dest};
}

ACLEntryRow ACLEntryRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), cells.value(3),
            cells.value(4), cells.value(5), cells.value(6)};
}
