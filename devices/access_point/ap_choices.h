#pragma once
// The choice lists the access point editors derive from other lists' rows: the SSID choices
// from the checked SSID rows, and the encryption VLAN choices of one radio from the checked
// SSID-VLAN rows.

#include "devices/access_point/ssid_row.h"
#include "devices/access_point/ssid_vlan_row.h"
#include "devices/checked_row.h"

#include <QStringList>
#include <QVector>

// One SSIDChoice text per checked row, in row order.
QStringList SSIDChoiceItems(const QVector<Checked<SSIDRow>>& rows);

// The VLAN of every checked row of the radio (a digit), in row order, duplicates included.
QStringList EncryptionVLANItems(const QVector<Checked<SSIDVLANRow>>& rows, const QString& radio);
