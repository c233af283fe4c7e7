/*
 * Works out the rows and the new editor state of one Add RP, along with the address and area texts
 * they need. AddRP copies the state, chooses a pass by the protocol word, and the pass fills the
 * result. A pass reads its protocol's added mark first, to settle the check state of its rows, and
 * sets it last. The caller's state is not touched, so an exception from a conversion leaves it as
 * it was.
 */
#include "devices/router/routing_protocols.h"

#include "platform/address_arithmetic.h"
#include "platform/conversions.h"
#include "platform/errors.h"
#include "platform/line_file.h"

#include <QDir>

namespace {

// One pass: appends rows checked while its protocol has never been added before.
class PassRows {
public:
    // The mark is read once, here, so the object must be built before the pass sets it.
    explicit PassRows(bool addedBefore) : checked_(!addedBefore) {}
    void append(const RoutingProtocolRow& row) { rows_.append({row, checked_}); }
    void appendNetwork(const QString& network, const QString& area = QString()) {
        append({QString(), QString(), QString(), network, area, QString()});
    }
    void appendMetric(const QString& metric) {
        append({QString(), QString(), QString(), QString(), QString(), metric});
    }
    // Moves the rows out, so this has to be the last call on the object.
    QVector<Checked<RoutingProtocolRow>> take() { return std::move(rows_); }

private:
    bool checked_;
    QVector<Checked<RoutingProtocolRow>> rows_;
};

// Check marks are ignored here, so IGRP and EIGRP take in unchecked interfaces as well, unlike the
// RIP and OSPF passes.
QStringList NetworkCells(const QVector<Checked<RPInterfaceRow>>& advertise) {
    QStringList cells;
    for (const auto& row : advertise)
        cells.append(row.row.network);
    return cells;
}

// The protocol word goes into the header row as given, which lets one pass serve both RIP
// versions.
void RIPPass(const QString& protocol, const QVector<Checked<RPInterfaceRow>>& advertise,
             AddRPResult& result) {
    PassRows rows(result.state.RIPAdded);
    rows.append({protocol, QString(), QString(), QString(), QString(), QString()});
    for (const auto& row : advertise) {
        if (row.checked)
            rows.appendNetwork(row.row.network);
    }
    result.rows = rows.take();
    result.state.RIPAdded = true;
}

void OSPFPass(const AddRPControls& controls, const QVector<Checked<RPInterfaceRow>>& advertise,
              AddRPResult& result) {
    RoutingProtocolEditorState& state = result.state;
    PassRows rows(state.OSPFAdded);
    state.RPNumber = controls.rpNumber;
    state.RouterID = controls.routerID;
    rows.append(
        {QStringLiteral("OSPF"), state.RPNumber, state.RouterID, QString(), QString(), QString()});
    for (const auto& row : advertise) {
        if (!row.checked)
            continue;
        const QString operand = row.row.network + QLatin1Char(' ') + WildcardMask(row.row.mask);
        // An interface without an area item takes the area of the row before it, or the one
        // already in the state if it comes first. With f0/0 in area 1 and no item for f0/1 after
        // it, both rows get area 1.
        if (const auto area = AreaForInterface(controls.areaItems, row.row.interfaceName))
            state.OSPFArea = *area;
        rows.appendNetwork(operand, state.OSPFArea);
    }
    result.rows = rows.take();
    state.OSPFAdded = true;
}

// IGRP and EIGRP differ in their header word and in the hop-count row only.
void IGRPPass(const QString& protocol, bool withHopCounts, const AddRPControls& controls,
              const QVector<Checked<RPInterfaceRow>>& advertise, AddRPResult& result) {
    RoutingProtocolEditorState& state = result.state;
    // A reference, so that the assignment at the end reaches the mark of the right protocol.
    bool& added = withHopCounts ? state.IGRPAdded : state.EIGRPAdded;
    PassRows rows(added);
    state.RPNumber = controls.rpNumber;
    rows.append({protocol, state.RPNumber, QString(), QString(), QString(), QString()});
    // An empty list still gives the header and metric rows, but leaves the trace unset, so there
    // is no file to write.
    if (!advertise.isEmpty()) {
        const IGRPNetworkList list = IGRPNetworks(NetworkCells(advertise));
        for (const QString& network : list.networks)
            rows.appendNetwork(network);
        result.trace = list.trace;
    }
    rows.appendMetric(QStringLiteral("var ") + controls.variance);
    if (withHopCounts)
        rows.appendMetric(QStringLiteral("metric max ") + controls.hopCounts);
    rows.appendMetric(QStringLiteral("metric ") + controls.metric);
    result.rows = rows.take();
    added = true;
}

void ISISPass(const QVector<Checked<RPInterfaceRow>>& advertise, AddRPResult& result) {
    PassRows rows(result.state.ISISAdded);
    rows.append({QStringLiteral("ISIS"), QString(), QString(), QString(), QString(), QString()});
    // One row serves the whole block however many interfaces there are; their own lines are made
    // from the advertise list when the script is built.
    if (!advertise.isEmpty())
        rows.appendNetwork(ISISNet());
    result.rows = rows.take();
    result.state.ISISAdded = true;
}

QString WithoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

// Drops the first character without looking at it, so an item must carry its leading blank: "OSPF"
// would become "SPF" and match no pass.
QString RoutingProtocolOfItem(const QString& protocolItem) {
    return protocolItem.mid(1);
}

AddRPResult AddRP(const AddRPControls& controls, const QVector<Checked<RPInterfaceRow>>& advertise,
                  const RoutingProtocolEditorState& state) {
    AddRPResult result;
    result.state = state;
    const QString protocol = RoutingProtocolOfItem(controls.protocolItem);
    // A prefix test, to take "RIP v1" and "RIP v2" alike; the other words must match exactly.
    if (protocol.startsWith(QLatin1String("RIP")))
        RIPPass(protocol, advertise, result);
    else if (protocol == QLatin1String("OSPF"))
        OSPFPass(controls, advertise, result);
    else if (protocol == QLatin1String("IGRP"))
        IGRPPass(protocol, true, controls, advertise, result);
    else if (protocol == QLatin1String("EIGRP"))
        IGRPPass(protocol, false, controls, advertise, result);
    else if (protocol == QLatin1String("ISIS"))
        ISISPass(advertise, result);
    return result;
}

QString LowestInterfaceIP(const QVector<Checked<RPInterfaceRow>>& advertise) {
    QStringList addresses;
    addresses.reserve(advertise.size());
    for (const auto& row : advertise)
        addresses.append(row.row.ip);
    return LowestAddress(addresses);
}

QString LowestAddress(const QStringList& addresses) {
    std::optional<quint32> lowest;
    for (const QString& address : addresses) {
        const auto value = AddressValue(address);
        if (value && (!lowest || *value < *lowest))
            lowest = value;
    }
    return lowest ? AddressText(*lowest) : QString();
}

QString WildcardMask(const QString& mask) {
    QStringList octets;
    for (const QString& part : SplitDotted(mask))
        octets.append(IntToStr(255 - StrToInt(part)));
    return octets.join(QLatin1Char('.'));
}

QString ISISNet() {
    return QStringLiteral("49.0001.0000.0000.000a.00");
}

AddAreaResult AddArea(const QString& shownInterfaceItem, const QString& areaText) {
    AddAreaResult result;
    result.OSPFArea = areaText;
    if (!shownInterfaceItem.isEmpty())
        result.areaItem =
            QLatin1Char(' ') + shownInterfaceItem.mid(1) + QLatin1Char('-') + areaText;
    return result;
}

std::optional<QString> AreaForInterface(const QStringList& areaItems,
                                        const QString& interfaceName) {
    const QString wanted = WithoutLeadingBlanks(interfaceName);
    // Walks from the end, so the item added last wins when an interface was given an area twice.
    for (qsizetype k = areaItems.size() - 1; k >= 0; --k) {
        const QString& item = areaItems.at(k);
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        // The whole name before the first dash must match, so an item for f0/1 is not taken for
        // f0/10. Blanks in front are ignored on both sides.
        if (dash >= 0 && WithoutLeadingBlanks(item.left(dash)) == wanted)
            return item.mid(dash + 1);
    }
    return std::nullopt;
}

QString ClassfulNetwork(const QString& address) {
    const auto parts = SplitDotted(address);
    const int first = StrToInt(parts[0]);
    const QString zero = QStringLiteral("0");
    if (first < 128)
        return QStringList{parts[0], zero, zero, zero}.join(QLatin1Char('.'));
    if (first < 192)
        return QStringList{parts[0], parts[1], zero, zero}.join(QLatin1Char('.'));
    return QStringList{parts[0], parts[1], parts[2], zero}.join(QLatin1Char('.'));
}

IGRPNetworkList IGRPNetworks(const QStringList& networkCells) {
    IGRPNetworkList list;
    const qsizetype n = networkCells.size();
    auto consider = [&](qsizetype row) {
        const QString network = ClassfulNetwork(networkCells.at(row));
        if (list.networks.contains(network))
            return;
        list.networks.append(network);
        list.trace.append(QStringLiteral("   added -> ") + network);
    };
    // The trace follows a look-ahead walk: the first row settles the second one too, each middle
    // row the row after it, and the last row itself (of two rows, the first settled both).
    for (qsizetype i = 0; i < n; ++i) {
        list.trace.append(QStringLiteral("i = ") + IntToStr(i));
        list.trace.append(QStringLiteral("net_ip = ") + networkCells.at(i));
        // With four rows, i = 0 settles rows 0 and 1, i = 1 settles row 2, i = 2 settles none and
        // i = 3 settles row 3. A single row falls through to the last branch. Each row is thus
        // considered once, in list order.
        if (i == 0 && n >= 2) {
            list.trace.append(QStringLiteral("   net_ip_next = ") + networkCells.at(1));
            consider(0);
            consider(1);
        } else if (i >= 1 && i <= n - 3) {
            list.trace.append(QStringLiteral("   net_ip_next = ") + networkCells.at(i + 1));
            consider(i + 1);
        } else if (i == n - 1 && n != 2) {
            consider(i);
        }
    }
    return list;
}

QString IGRPTraceFileName(const QString& stamp) {
    return QStringLiteral("getIGRPNet_") + stamp + QStringLiteral(".txt");
}

// The name comes from IGRPTraceFileName, so a caller that holds the stamp can tell which file was
// written.
void WriteIGRPTrace(const QString& stamp, const QStringList& lines, const QString& folder) {
    const QString name = IGRPTraceFileName(stamp);
    CreateLinesFile(folder.isEmpty() ? name : QDir(folder).filePath(name), lines);
}
