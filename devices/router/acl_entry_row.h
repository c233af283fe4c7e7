#pragma once
// A row of LV_ACLEntries: one access-list entry. The router script writes its six sub-items
// after "access-list"; a standard entry leaves protocol, port and destination empty.

#include <QString>
#include <QStringList>

struct ACLEntryRow {
    QString type;     // "Type": "SACL", "XACL" or "NACL"
    QString number;   // "#"
    QString access;   // "Access": "permit" or "deny"
    QString protocol; // "Protocol"
    QString source;   // "Source": "any" or address + " " + mask
    QString portApp;  // "Port / App": operator + " " + port
    QString dest;     // "Dest": "any" or address + " " + mask

    QStringList cells() const;
    static ACLEntryRow fromCells(const QStringList& cells);
};
