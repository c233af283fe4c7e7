/*
 * Converts a key row to six cells and back; both directions must keep the same cell order.
 */
#include "devices/access_point/encryption_key_row.h"

QStringList EncryptionKeyRow::cells() const {
    return {radio, vlan, slot, size, key, transmitKey};
}

EncryptionKeyRow EncryptionKeyRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2),
            cells.value(3), cells.value(4), cells.value(5)};
}
