/*
 * Supplies the fixed item texts of the interface combos and builds row captions and cells from the
 * chosen texts. The type texts serve as keys as well: the number lists and the switch captions are
 * chosen by exact, case-sensitive comparison with them, so a type renamed in one place must be
 * renamed in the others.
 */
#include "devices/interface_lists.h"

namespace {

// Counts from zero and stops before count, so 2 gives "0" and "1".
QStringList Numbers(int count) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(i);
    return items;
}

} // namespace

QStringList RouterInterfaceTypes() {
    return {QStringLiteral("Loopback"), QStringLiteral("Serial"), QStringLiteral("Ethernet"),
            QStringLiteral("FastEthernet")};
}

QStringList RouterInterfaceNumbers(const QString& type) {
    if (type == QLatin1String("Loopback"))
        return Numbers(10);
    if (type == QLatin1String("Serial"))
        return Numbers(2);
    if (type == QLatin1String("Ethernet"))
        return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0/0")};
    if (type == QLatin1String("FastEthernet"))
        return {QStringLiteral("0/0"), QStringLiteral("0/1"), QStringLiteral("1/0"),
                QStringLiteral("2/0")};
    return {};
}

QString RouterInterfaceName(const QString& type, const QString& number) {
    // "FastEthernet" with "0/1" gives "f0/1". The four router types start with different letters,
    // so one letter is enough to tell them apart.
    return type.toLower().left(1) + number;
}

QStringList SwitchInterfaceTypes() {
    return {QStringLiteral("FastEthernet"), QStringLiteral("VLAN")};
}

QStringList SwitchFastEthernetNumbers() {
    // "0/10 " has always carried its trailing blank; rows and scripts keep it.
    return {QStringLiteral("0/0"), QStringLiteral("0/1"),   QStringLiteral("0/2"),
            QStringLiteral("0/3"), QStringLiteral("0/4"),   QStringLiteral("0/5"),
            QStringLiteral("0/6"), QStringLiteral("0/7"),   QStringLiteral("0/8"),
            QStringLiteral("0/9"), QStringLiteral("0/10 "), QStringLiteral("0/11"),
            QStringLiteral("0/12")};
}

QString SwitchInterfaceName(const QString& type, const QString& portNumber,
                            const QString& vlanNumber) {
    // "VLAN" with "10" gives "VLAN 10", and the port number is ignored; for another type the VLAN
    // number is ignored, so "0/3" gives "f0/3".
    if (type == QLatin1String("VLAN"))
        return type + QLatin1Char(' ') + vlanNumber;
    return QLatin1Char('f') + portNumber;
}

QStringList MaskPrefixItems() {
    QStringList items;
    // Both ends are included, which makes 25 items; the item at index i stands for prefix i + 8.
    for (int p = 8; p <= 32; ++p)
        items << QStringLiteral("/%1").arg(p);
    return items;
}

QString DescriptionPlaceholder() {
    return QStringLiteral("     this description is optional");
}

InterfaceCells MakeInterfaceCells(const QString& ip, const QString& mask,
                                  const QString& descriptionText, bool noShut) {
    // The comparison is exact and counts the placeholder's five leading blanks. A text that
    // differs by a single blank is kept as a real description.
    return {ip, mask, descriptionText == DescriptionPlaceholder() ? QString() : descriptionText,
            noShut ? QStringLiteral("no shut") : QString()};
}
