#pragma once
// The ACLs section's logic: the access-list entry and the access-group row built from the texts
// the controls show, the choices derived from other lists (the access-list numbers offered by
// CB_SelectACL, the checked router interfaces offered by CB_SelectInterface), and which entry
// controls are shown and enabled for the chosen list type.

#include "devices/checked_row.h"
#include "devices/router/access_group_row.h"
#include "devices/router/acl_entry_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What Add ACL reads, as the controls show it at the click.
struct ACLEntryControls {
    QString typeItem; // CB_ACL: "SACL = Standard ACL", "XACL = Xtended ACL", "NACL = Named ACL"
    QString number;   // LE_ACLNumber
    QString access;   // CB_Access: "permit" or "deny"
    QString protocol; // CB_Protocols
    QString source;   // CB_Src: "Any" or "IP"
    QString sourceIP; // ACL_Src_IP
    QString sourceSM; // ACL_Src_SM
    QString op;       // CB_Equal: "lt", "eq" or "gt"
    QString port;     // LE_PortApp
    QString dest;     // CB_Dest: "Any" or "IP"
    QString destIP;   // ACL_Dest_IP
    QString destSM;   // ACL_Dest_SM
};

// The entry for LV_ACLEntries; a standard entry leaves protocol, port and destination empty.
ACLEntryRow MakeACLEntry(const ACLEntryControls& controls);

// The access group for LV_AccessGroup from the items the three combos show ("" for none) and
// the text of LE_ACLNumber: the number picked in CB_SelectACL while it shows one, else the
// number typed.
AccessGroupRow MakeAccessGroup(const QString& interfaceItem, const QString& selectACLItem,
                               const QString& aclNumberText, const QString& directionItem);

// The items of CB_SelectACL: " " + number of every checked entry, in row order, duplicates
// kept. The panel refills the combo with them after every change of LV_ACLEntries.
QStringList CheckedACLNumbers(const QVector<Checked<ACLEntryRow>>& entries);

// Router interface rows (LV_Interfaces) by their cells, caption first.
int CountCheckedInterfaces(const QVector<Checked<QStringList>>& interfaces);
// The items of CB_SelectInterface: " " + caption of every checked interface, in row order.
QStringList CheckedInterfaceNames(const QVector<Checked<QStringList>>& interfaces);

// Which entry controls the chosen list type and the two address choices allow.
struct ACLControlStates {
    bool extendedShown = false; // protocol, operator, port and destination controls
    bool sourceEnabled = false; // source address and mask with their labels
    bool destEnabled = false;   // destination address and mask
};

// The address edits are enabled exactly while their choice shows "IP" (and, for the
// destination, while the extended controls are shown), so every address the entry will take
// can be edited and none that it ignores.
ACLControlStates ACLControlStatesFor(const QString& typeItem, const QString& sourceItem,
                                     const QString& destItem);
