/*
 * Ties each radio's combo text to its digit by its position in one item list, so the two cannot
 * drift apart.
 */
#include "devices/access_point/ap_radio.h"

QStringList APRadioItems() {
    return {QStringLiteral("dot11radio 0 @ 2.4 GHz"), QStringLiteral("dot11radio 1 @ 5 GHz")};
}

QString RadioDigit(const QString& radio) {
    const QStringList items = APRadioItems();
    if (radio == items.at(0))
        return QStringLiteral("0");
    if (radio == items.at(1))
        return QStringLiteral("1");
    return radio;
}
