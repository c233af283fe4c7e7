#pragma once
// The listing of a subnet calculator: every subnet of the class network of the typed address
// (the address ANDed with the class's mask, so each row is a true subnet whatever host was
// typed), or a refusal when the prefix gives 32768 subnets or more.

#include "calculators/subnet_figures.h"
#include "calculators/subnet_row.h"

#include <vector>

// The warning of a refused listing.
QString TooManySubnetsText();

struct SubnetListing {
    // 32768 subnets or more: no rows.
    bool Refused = false;
    std::vector<SubnetRow> Rows;
};

// The mask of a class (255.0.0.0 for "A"); 0 without a class.
quint32 ClassMask(const QString& netClass);
// The address ANDed with its class's mask.
quint32 ClassNetwork(quint32 address, const QString& netClass);
// The 32-bit value of a dotted address of four whole octets, as an address edit shows it.
quint32 DottedValue(const QString& dotted);
SubnetListing ListSubnets(quint32 typedAddress, const SubnetFigures& figures);
