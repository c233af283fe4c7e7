/*
 * Works out the subnets of a class network in 32-bit arithmetic. The typed address is masked down
 * to its class network, and the rows then step from there by one subnet size each.
 */
#include "calculators/subnet_listing.h"

namespace {

// Listings from this count on are refused; the longest list kept has half as many rows.
constexpr int kRefusedSubnetCount = 32768;

} // namespace

QString TooManySubnetsText() {
    return QStringLiteral("Number of subnets is to big to perform subneting !");
}

quint32 ClassMask(const QString& netClass) {
    if (netClass == QLatin1String("A"))
        return 0xFF000000u;
    if (netClass == QLatin1String("B"))
        return 0xFFFF0000u;
    if (netClass == QLatin1String("C"))
        return 0xFFFFFF00u;
    return 0;
}

quint32 ClassNetwork(quint32 address, const QString& netClass) {
    return address & ClassMask(netClass);
}

quint32 DottedValue(const QString& dotted) {
    quint32 value = 0;
    const QStringList parts = dotted.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | (quint32(i < parts.size() ? parts.at(i).toUInt() : 0) & 0xFF);
    return value;
}

SubnetListing ListSubnets(quint32 typedAddress, const SubnetFigures& figures) {
    SubnetListing listing;
    // Tested before the rows are allocated. Class A at /22 gives 2^14 = 16384 subnets and is
    // listed; at /23 it gives 32768 and is refused.
    if (figures.SubnetCount >= kRefusedSubnetCount) {
        listing.Refused = true;
        return listing;
    }
    const quint32 base = ClassNetwork(typedAddress, figures.NetClass);
    const quint32 size = quint32(figures.AddressesPerSubnet);
    listing.Rows.resize(size_t(qMax(0, figures.SubnetCount)));
    quint32 network = base;
    int number = 0;
    for (SubnetRow& row : listing.Rows) {
        row.Number = number++;
        row.Network = network;
        row.Size = size;
        network += size;
    }
    return listing;
}
