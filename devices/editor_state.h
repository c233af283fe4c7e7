#pragma once
// The module-level variables that several editors share: the interface being added (router and
// switch editors), the prefix digits of the last mask combo change (also the calculators), the
// routing-protocol figures that the editor and the router script both use, and the access
// point's staging values. The main window owns one of these and hands it to the panels.

#include <QString>

struct EditorState {
    // The interface being added.
    QString InterfaceType;
    QString InterfaceNumber;
    QString InterfaceIP;
    QString InterfaceMask;
    QString InterfaceClockRate;
    QString InterfaceDescription;

    // Prefix digits of the last change of any mask combo ("24").
    QString PrefixLength;

    // Left behind by the routing-protocol editor and by each router script build.
    QString RPNumber;
    QString RouterID;
    QString OSPFArea;

    // Access point staging values.
    QString APChannelMode;
    QString APRadio;
};
