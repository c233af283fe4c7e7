/*
 * Turns the numbers of a subnet row into text on each call and stores nothing, so the texts follow
 * the fields.
 */
#include "calculators/subnet_row.h"

QString DottedAddress(quint32 address) {
    return QString::number(address >> 24) + QLatin1Char('.') +
           QString::number((address >> 16) & 0xFF) + QLatin1Char('.') +
           QString::number((address >> 8) & 0xFF) + QLatin1Char('.') +
           QString::number(address & 0xFF);
}

QString SubnetRow::NumberText() const {
    return QString::number(Number);
}

QString SubnetRow::NetworkText() const {
    return DottedAddress(Network);
}

QString SubnetRow::HostRangeText() const {
    // With size 2 the range would run backwards, from Network + 1 to Network + 0.
    if (Size < 3)
        return QStringLiteral("-");
    return DottedAddress(Network + 1) + QLatin1String(" - ") + DottedAddress(Network + Size - 2);
}

QString SubnetRow::BroadcastText() const {
    // A subnet of one address has its own network address here.
    return DottedAddress(Network + Size - 1);
}

QStringList SubnetRow::Cells() const {
    return {NumberText(), NetworkText(), HostRangeText(), BroadcastText()};
}
