#pragma once
// One row of a subnet list: the subnet's number, its network address and its size, kept as
// numbers so that a listing of 16384 subnets is made at once; the texts the list shows and the
// report writes are formed when asked for.

#include <QString>
#include <QStringList>

struct SubnetRow {
    int Number = 0;
    quint32 Network = 0;
    // Addresses in the subnet, 1 to 2^24.
    quint32 Size = 1;

    QString NumberText() const;
    QString NetworkText() const;
    // First host, " - ", last host; "-" for a subnet of fewer than 3 addresses.
    QString HostRangeText() const;
    // The subnet's last address.
    QString BroadcastText() const;
    // Number, network, host range, broadcast: the list's four columns.
    QStringList Cells() const;
};

// The dotted text of a 32-bit address ("192.168.1.0").
QString DottedAddress(quint32 address);
