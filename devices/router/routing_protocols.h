#pragma once
// The routing-protocol editor's logic: the rows that Add RP appends to LV_RPs for each protocol
// (RIP v1/v2, OSPF, IGRP, EIGRP, IS-IS) and their check states, the OSPF router ID, wildcard
// masks and areas, the IS-IS network entity title, and the classful network list of IGRP and
// EIGRP with the trace file written while it is built. The panel passes the texts its controls
// show and the rows of its lists, and gets back the rows to append and the editor's new state.

#include "devices/checked_row.h"
#include "devices/router/routing_protocol_row.h"
#include "devices/router/rp_interface_row.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The editor's module-level variables that outlive one Add RP. The router script also leaves
// values in RPNumber, RouterID and OSPFArea (AppendRouterScriptSecondHalf).
struct RoutingProtocolEditorState {
    // Set by the first pass of each protocol; its rows go in checked, all later ones unchecked.
    // "RIP v1" and "RIP v2" share RIPAdded.
    bool RIPAdded = false;
    bool OSPFAdded = false;
    bool IGRPAdded = false;
    bool EIGRPAdded = false;
    bool ISISAdded = false;
    QString RPNumber;
    QString RouterID;
    QString OSPFArea; // the area an OSPF network row takes when no area item names its interface
};

// What Add RP reads from the section's controls, as they show at the click.
struct AddRPControls {
    QString protocolItem;  // the item CB_RPs shows, " RIP v1"
    QString rpNumber;      // LE_RP_Number
    QString routerID;      // LE_RID
    QStringList areaItems; // the items of CB_Area, " f0/0-0"
    QString variance;      // LE_IGRP_Variance
    QString hopCounts;     // LE_IGRP_HopCounts
    QString metric;        // LE_IGRP_Metric
};

struct AddRPResult {
    QVector<Checked<RoutingProtocolRow>> rows; // to append to LV_RPs, in order
    RoutingProtocolEditorState state;          // the editor's state after the pass
    // The IGRP/EIGRP trace to write (WriteIGRPTrace) after the rows are appended; present when
    // the pass built a network list, that is when the advertise list has rows.
    std::optional<QStringList> trace;
};

// The protocol word of a CB_RPs item: the item without its leading blank ("RIP v1").
QString RoutingProtocolOfItem(const QString& protocolItem);

// Add RP: runs the pass of the protocol that protocolItem names, over the advertise list
// LV_RP_Interfaces. An item naming no protocol gives no rows and leaves the state as it was.
// Throws ConversionError when an OSPF row's mask is no dotted decimal mask; nothing is appended.
AddRPResult AddRP(const AddRPControls& controls, const QVector<Checked<RPInterfaceRow>>& advertise,
                  const RoutingProtocolEditorState& state);

// The OSPF router ID: the lowest address among the IP cells of all advertise rows, checked or
// not, written as four decimal octets; "" when no row carries a valid address.
QString LowestInterfaceIP(const QVector<Checked<RPInterfaceRow>>& advertise);
// The lowest of the texts that are addresses, as dotted text; empty when none is.
QString LowestAddress(const QStringList& addresses);

// The OSPF wildcard of a dotted mask: each octet p becomes 255 - p (255.255.255.0 gives
// 0.0.0.255). Throws ConversionError for a part that is no whole number.
QString WildcardMask(const QString& mask);

// The network entity title of every IS-IS block.
QString ISISNet();

struct AddAreaResult {
    QString OSPFArea;                // the area typed, kept also when no item is made
    std::optional<QString> areaItem; // the item to append to CB_Area
};

// Add Area: the area of LE_Area for the interface that CB_OSPF_Interfaces shows (" f0/0" and
// "0" give the item " f0/0-0"); no item while the combo shows no interface.
AddAreaResult AddArea(const QString& shownInterfaceItem, const QString& areaText);

// The area of the last CB_Area item made for exactly this interface, if any.
std::optional<QString> AreaForInterface(const QStringList& areaItems, const QString& interfaceName);

// The classful network of a dotted address: first octet below 128 gives a.0.0.0, below 192
// a.b.0.0, otherwise a.b.c.0. Throws ConversionError when the first octet is no whole number.
QString ClassfulNetwork(const QString& address);

struct IGRPNetworkList {
    QStringList networks; // each classful network once, in row order
    QStringList trace;    // the lines of the trace file
};

// The network list of IGRP and EIGRP from the Network cells of every advertise row.
IGRPNetworkList IGRPNetworks(const QStringList& networkCells);

// "getIGRPNet_" + stamp + ".txt", stamp being the file-name time stamp (TimeStamp mode 1).
QString IGRPTraceFileName(const QString& stamp);

// Writes the trace lines into a new file IGRPTraceFileName(stamp) in folder, the current
// directory when folder is empty. The name is easy to foresee, so a file or link already there
// is never written through: FileError says so, as it names any other failure.
void WriteIGRPTrace(const QString& stamp, const QStringList& lines,
                    const QString& folder = QString());
