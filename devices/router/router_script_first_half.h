#pragma once
// The first half of the router script: the opening, the console lines of the first security
// memo, one block per checked interface, the security block and the VTY password lines.

#include "devices/router/router_interface_row.h"

#include <QList>
#include <optional>

struct RouterFirstHalfInput {
    std::optional<QString> hostname;
    QStringList consoleLines; // the first security memo
    QList<RouterInterfaceRow> checkedInterfaces;
    QString enableSecret;
    bool servicePasswordEncryption = false;
    QStringList vtyLines; // the second security memo
};

// The type word of an interface caption's first letter ("s" gives "Serial").
QString InterfaceTypeWord(const QString& caption);

// At least as many lines as the first half of input has.
qsizetype RouterFirstHalfLinesAtMost(const RouterFirstHalfInput& input);
void AppendRouterFirstHalf(QStringList& lines, const RouterFirstHalfInput& input);
