/*
 * Maps the fields to cells and back by position; cells missing at the end become empty strings.
 */
#include "devices/access_point/ap_authentication_row.h"

QStringList APAuthenticationRow::cells() const {
    return {radio, ssid, mode, firstList, secondList};
}

APAuthenticationRow APAuthenticationRow::fromCells(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4)};
}
