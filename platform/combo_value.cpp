/*
 * Treats a null combo box like one without a selection.
 */
#include "platform/combo_value.h"

#include <QComboBox>

QString ComboItemValue(const QComboBox* combo) {
    if (!combo || combo->currentIndex() < 0)
        return QString();
    return ComboItemValue(combo->currentText());
}
