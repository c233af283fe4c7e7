/*
 * Derives subnet figures from a class choice and a prefix length. The item text gives the class
 * letter, the letter its class prefix, and that prefix bounds both the offered list and the
 * counts. An unknown item gives an empty class, then prefix 0, then an empty list.
 */
#include "calculators/subnet_figures.h"

#include "platform/address_arithmetic.h"

QString NetClassOfItem(const QString& classItemValue) {
    // The whole text must match, including the leading blank.
    if (classItemValue == QLatin1String(" [0 - 126]"))
        return QStringLiteral("A");
    if (classItemValue == QLatin1String(" [128 - 191]"))
        return QStringLiteral("B");
    if (classItemValue == QLatin1String(" [192 - 223]"))
        return QStringLiteral("C");
    return QString();
}

int ClassPrefix(const QString& netClass) {
    if (netClass == QLatin1String("A"))
        return 8;
    if (netClass == QLatin1String("B"))
        return 16;
    if (netClass == QLatin1String("C"))
        return 24;
    return 0;
}

QStringList PrefixItems(const QString& netClass) {
    QStringList items;
    const int first = ClassPrefix(netClass);
    if (first == 0)
        return items;
    // Class A gives 25 items, B 17 and C 9.
    for (int p = first; p <= 32; ++p)
        items << QStringLiteral("/%1").arg(p);
    return items;
}

SubnetFigures FiguresFor(const QString& netClass, int prefix) {
    SubnetFigures figures;
    figures.NetClass = netClass;
    figures.Prefix = prefix;
    const int classPrefix = ClassPrefix(netClass);
    // A prefix the class does not offer divides nothing (and would overflow the powers).
    if (classPrefix == 0 || prefix < classPrefix || prefix > 32)
        return figures;
    // Class B with /26 gives 2^10 = 1024 subnets of 2^6 = 64 addresses. The largest power the
    // check lets through is 2^24, which fits an int.
    figures.SubnetCount = PowerInt(2, prefix - classPrefix);
    figures.AddressesPerSubnet = PowerInt(2, 32 - prefix);
    return figures;
}

QString UsableCountText(int count) {
    // 64 gives "62" and 2 gives "0", while 1, the count for /32, gives "-".
    return count - 2 < 0 ? QStringLiteral("-") : QString::number(count - 2);
}
