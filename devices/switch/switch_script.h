#pragma once
// The switch's part of a script: the opening, the console block, one block per checked
// interface, then the VLAN database, the access ports, the VTP domain and the trunks, each only
// when its list or setting calls for it, and the checked commands. The script trailer follows
// it. Only checked rows are written, in list order; whether a VLAN, access-port or trunk block
// is written at all depends on its list having any row.

#include "devices/checked_row.h"
#include "devices/oth_command_row.h"
#include "devices/switch/port2vlan_row.h"
#include "devices/switch/switch_interface_row.h"
#include "devices/switch/trunk_row.h"
#include "devices/switch/vlan_row.h"

#include <QStringList>
#include <QVector>
#include <optional>

struct SwitchScriptSnapshot {
    std::optional<QString> hostname;
    QVector<Checked<SwitchInterfaceRow>> interfaces; // LV_Sw_Interfaces
    QVector<Checked<VLANRow>> vlans;                 // LV_Sw_VLANs
    QVector<Checked<Port2VLANRow>> ports;            // LV_Sw_Ports2VLANs
    QVector<Checked<TrunkRow>> trunks;               // LV_Trunk
    QString vtpDomain;                               // no VTP block while empty
    QString vtpPassword;
    QString vtpType;                          // "Server" or "Client"
    QVector<Checked<OTHCommandRow>> commands; // LV_Sw_OTH_Commands
};

void AppendSwitchScript(QStringList& lines, const SwitchScriptSnapshot& snapshot);
