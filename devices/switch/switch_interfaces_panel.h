#pragma once
// The switch's Interfaces section: the hostname, the editor of one interface (a FastEthernet
// port or a VLAN interface, its address and mask, description and no shut) and the checked list
// of the interfaces added. Only checked rows reach the script.

#include "devices/checked_row.h"
#include "devices/interface_editor.h"
#include "devices/switch/switch_interface_row.h"

#include <QVector>
#include <QWidget>
#include <memory>

class CheckedList;
class HostnameControls;
class IPAddressEdit;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct PrefixLength;

class SwitchInterfacesPanel : public QWidget {
    Q_OBJECT

public:
    SwitchInterfacesPanel(PrefixLength& prefixLength, QWidget* parent);
    ~SwitchInterfacesPanel() override;

    // Every row of the interface list with its check box, in list order.
    QVector<Checked<SwitchInterfaceRow>> InterfaceRows() const;

    void LE_Hostname_SwitchChange();
    void CB_SW_InterfaceChange();
    void CB_Sw_SMChange();
    void SW_Interface_IPChange();
    void SW_Interface_SMChange();
    void CB_Sw_NoShutClick();
    void LE_DescriptionChange();
    void Button_Sw_AddInterfaceClick();
    void Button_Sw_CheckAllClick();
    void Button_Sw_UncheckAllClick();

    HostnameControls* Switch_Hostname;
    LabeledEdit* LE_Hostname_Switch;
    QCheckBox* CB_Sw_Hostname_Ena;
    QComboBox* CB_SW_Interface;
    QLineEdit* Edit_Vlan_Number;
    QComboBox* CB_SW_FastEthernet_Number;
    QLabel* Label_Sw_IP;
    IPAddressEdit* SW_Interface_IP;
    QLabel* Label_Sw_SM;
    IPAddressEdit* SW_Interface_SM;
    QComboBox* CB_Sw_SM;
    LabeledEdit* LE_Sw_Description;
    QCheckBox* CB_Sw_NoShut;
    QPushButton* Button_Sw_AddInterface;
    QLabel* Label_Sw_Interfaces;
    CheckedList* LV_Sw_Interfaces;
    QPushButton* Button_Sw_CheckAll;
    QPushButton* Button_Sw_UncheckAll;
    QLabel* Image_Switch;

private:
    std::unique_ptr<InterfaceEditor> editor_;
};
