#include "devices/switch/port_pool.h"

QStringList SwitchPortChoices() {
    QStringList items;
    for (int port = 0; port <= 11; ++port) {
        const QString number = QStringLiteral("0/%1").arg(port);
        items << QStringLiteral("FastEthernet %1 = f%1").arg(number);
    }
    // The window has always offered port 9 with a trailing blank; its rows keep it.
    items[9] += QLatin1Char(' ');
    return items;
}

QString ShortPortName(const QString& item) {
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    return equals < 0 ? item : item.mid(equals + 1);
}

QString GivenBackPortChoice(const QString& shortName) {
    return QStringLiteral("FastEthernet ") + shortName.mid(2) + QStringLiteral(" =") + shortName;
}
