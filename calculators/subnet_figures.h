#pragma once
// The figures of a subnet calculator: the class last chosen, the prefix, how many subnets of
// the class network that prefix gives and how many addresses each holds. Each subnet panel
// keeps its own, so a choice on one panel never changes what the other one lists.

#include <QString>
#include <QStringList>

struct SubnetFigures {
    // "A", "B" or "C"; empty when the class item was none of the three.
    QString NetClass;
    int Prefix = 0;
    // 2 to the power (prefix minus class prefix); 0 without a class or for a prefix outside the
    // class's own to 32.
    int SubnetCount = 0;
    // 2 to the power (32 minus prefix), the step from one subnet to the next; 0 where
    // SubnetCount is.
    int AddressesPerSubnet = 0;
};

// The class of a class item's value (" [0 - 126]" gives "A"); empty for anything else.
QString NetClassOfItem(const QString& classItemValue);
// The class's own prefix: 8, 16 or 24; 0 without a class.
int ClassPrefix(const QString& netClass);
// The prefix items of a class, from its own prefix to "/32"; none without a class.
QStringList PrefixItems(const QString& netClass);
SubnetFigures FiguresFor(const QString& netClass, int prefix);
// A count less the network and broadcast address, or "-" when that is below 0.
QString UsableCountText(int count);
