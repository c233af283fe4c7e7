#include "platform/combo_value.h"

#include <QComboBox>

QString ComboItemValue(const QString& item) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return item.mid(eq + 1);
    return item.mid(1);
}

QString ComboItemValue(const QComboBox* combo) {
    if (!combo || combo->currentIndex() < 0)
        return QString();
    return ComboItemValue(combo->currentText());
}
