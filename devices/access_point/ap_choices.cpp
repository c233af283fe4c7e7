/*
 * Filters rows by their check mark into a fresh list at each call.
 */
#include "devices/access_point/ap_choices.h"

#include "devices/access_point/ssid_choice.h"

QStringList SSIDChoiceItems(const QVector<Checked<SSIDRow>>& rows) {
    QStringList items;
    for (const Checked<SSIDRow>& row : rows)
        if (row.checked)
            items << SSIDChoice{row.row.radio, row.row.ssid}.text();
    return items;
}

// For radio "1", checked rows 1/10, 0/20 and 1/10 give 10, 10.
QStringList EncryptionVLANItems(const QVector<Checked<SSIDVLANRow>>& rows, const QString& radio) {
    QStringList items;
    for (const Checked<SSIDVLANRow>& row : rows)
        if (row.checked && row.row.radio == radio)
            items << row.row.vlan;
    return items;
}
