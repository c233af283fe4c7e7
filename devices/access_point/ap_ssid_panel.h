#pragma once
// The access point's SSID section: service set identifiers per radio with a guest or
// proxy-mobile word, and the VLAN an SSID is bound to. The checked SSID rows are the
// "Interface - SSID" choices of this section and of the Authentication section, refreshed on
// every change of the SSID list (a row added, deleted, checked or unchecked, the selection);
// the SSID-VLAN rows feed the Encryption section's VLAN choices.

#include "devices/access_point/ssid_row.h"
#include "devices/access_point/ssid_vlan_row.h"
#include "devices/bulk_refresh.h"
#include "devices/checked_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;

class APSSIDPanel : public QWidget {
    Q_OBJECT

public:
    explicit APSSIDPanel(QWidget* parent);

    QVector<Checked<SSIDRow>> SSIDRows() const;
    QVector<Checked<SSIDVLANRow>> SSIDVLANRows() const;

    void LE_SSIDChange();
    void Button_AddSSIDClick();
    void LE_SSIDKeyDown(int Key);
    void LV_SSIDChange();
    void LE_SSID_VLANChange();
    void Button_AddSSIDVLANClick();
    void LE_SSID_VLANKeyDown(int Key);
    void Button_SSID_CheckAllClick();
    void Button_SSID_UncheckAllClick();
    void Button_SSID_VLANs_CheckAllClick();
    void Button_SSID_VLANs_UncheckAllClick();

    QLabel* Label_SSID_Interface;
    QComboBox* CB_SSID_Interface;
    LabeledEdit* LE_SSID;
    QLabel* Label_Guest;
    QComboBox* CB_Guest;
    QPushButton* Button_AddSSID;
    QLabel* Label_SSIDs;
    CheckedList* LV_SSID;
    QPushButton* Button_SSID_CheckAll;
    QPushButton* Button_SSID_UncheckAll;
    QLabel* Label_SSID_VLAN;
    QComboBox* CB_SSID_VLAN;
    LabeledEdit* LE_SSID_VLAN;
    QPushButton* Button_AddSSIDVLAN;
    QLabel* Label_SSID_VLANs;
    CheckedList* LV_SSID_VLANs;
    QPushButton* Button_SSID_VLANs_CheckAll;
    QPushButton* Button_SSID_VLANs_UncheckAll;

    // The radio of the row being added.
    QString APRadio;

Q_SIGNALS:
    // The SSID choices after a change of the SSID list: one per checked row, in row order;
    // anyRow tells whether the list holds a row at all, checked or not.
    void SSIDChoicesChanged(const QStringList& choices, bool anyRow);

private:
    // The SSID choices follow a Check All or Uncheck All once, at its end.
    BulkRefresh SSIDChoicesRefresh;
};
