/*
 * Cuts at the first "=" only, so "A=B=C" gives "B=C".
 */
#include "platform/combo_item_value.h"

QString ComboItemValue(const QString& item) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return item.mid(eq + 1);
    return item.mid(1);
}
