#pragma once
// The access point's part of a script: the opening with the optional hostname, one interface
// block per checked row of the six lists (radios, SSIDs, SSID VLANs, authentication, broadcast
// keys, encryption keys), the device's final "exit" and its checked commands. Every block
// enters the radio of its row and leaves it again; rows are written in list order, unchanged.

#include "devices/access_point/ap_authentication_row.h"
#include "devices/access_point/ap_interface_row.h"
#include "devices/access_point/broadcast_key_row.h"
#include "devices/access_point/encryption_key_row.h"
#include "devices/access_point/ssid_row.h"
#include "devices/access_point/ssid_vlan_row.h"
#include "devices/checked_row.h"
#include "devices/oth_command_row.h"

#include <QStringList>
#include <QVector>
#include <optional>

struct APScriptSnapshot {
    std::optional<QString> hostname;
    QVector<Checked<APInterfaceRow>> interfaces;           // LV_AP_Interfaces
    QVector<Checked<SSIDRow>> ssids;                       // LV_SSID
    QVector<Checked<SSIDVLANRow>> ssidVLANs;               // LV_SSID_VLANs
    QVector<Checked<APAuthenticationRow>> authentications; // LV_AP_Authe_Interfaces
    QVector<Checked<BroadcastKeyRow>> broadcastKeys;       // LV_AP_BroadcastKey
    QVector<Checked<EncryptionKeyRow>> encryptionKeys;     // LV_AP_Encryption
    QVector<Checked<OTHCommandRow>> commands;              // LV_AP_OTH
};

// The authentication line of a row, nothing for a mode word other than "open", "shared" and
// "network-eap".
std::optional<QString> AuthenticationLine(const APAuthenticationRow& row);

void AppendAPScript(QStringList& lines, const APScriptSnapshot& snapshot);
