#pragma once
// The switch's Create VLANs section: the VLAN editor (number and name, Enter moves on and adds)
// with its checked list, and the ports-to-VLAN editor: a VLAN chosen among the checked VLAN rows,
// a port taken from its pool, and the checked list of access ports; deleting a port row gives
// its port back to the pool.

#include "devices/bulk_refresh.h"
#include "devices/checked_row.h"
#include "devices/switch/port2vlan_row.h"
#include "devices/switch/vlan_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;

class SwitchVLANsPanel : public QWidget {
    Q_OBJECT

public:
    explicit SwitchVLANsPanel(QWidget* parent);

    QVector<Checked<VLANRow>> VLANRows() const;
    QVector<Checked<Port2VLANRow>> Port2VLANRows() const;

    void LE_VLAN_NumberChange();
    void LE_VLAN_NameChange();
    // key: the Qt key code pressed in the edit.
    void LE_VLAN_NumberKeyDown(int key);
    void LE_VLAN_NameKeyDown(int key);
    void Button_AddVLANClick();
    void LV_Sw_VLANsChange();
    void Button_CheckAll_Sw_VLANsClick();
    void Button_UncheckAll_Sw_VLANsClick();
    void CB_Sw_SelectInterfaceChange();
    void Button_AddPorts2VLANsClick();
    void DeletePort2VLANEntry1Click();
    void Button_CheckAll_Sw_Ports2VLANsClick();
    void Button_UncheckAll_Sw_Ports2VLANsClick();

    LabeledEdit* LE_VLAN_Number;
    LabeledEdit* LE_VLAN_Name;
    QPushButton* Button_AddVLAN;
    QLabel* Label_VLANs;
    CheckedList* LV_Sw_VLANs;
    QPushButton* Button_CheckAll_Sw_VLANs;
    QPushButton* Button_UncheckAll_Sw_VLANs;
    QComboBox* CB_Sw_SelectVLAN;
    QComboBox* CB_Sw_SelectInterface;
    QPushButton* Button_AddPorts2VLANs;
    QLabel* Label_Ports2VLANs;
    CheckedList* LV_Sw_Ports2VLANs;
    QPushButton* Button_CheckAll_Sw_Ports2VLANs;
    QPushButton* Button_UncheckAll_Sw_Ports2VLANs;

    // The VLAN row being added; VLANNumber is also the VLAN of the port row being added.
    QString VLANNumber;
    QString VLANName;
    // The short port name of the ports-to-VLAN choice.
    QString Port2VLANInterface;

private:
    // The checked VLAN rows' numbers, in row order, the first chosen.
    void FillVLANChoice();

    // The VLAN choice follows a Check All or Uncheck All once, at its end.
    BulkRefresh VLANChoiceRefresh;
};
