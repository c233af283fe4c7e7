#pragma once
// The router's Interfaces section: the hostname, the editor of one interface (type, number,
// address, mask, DTE/DCE with clock rate, description, no shut) and the checked list of the
// interfaces added. Only checked rows reach the script and the routing-protocol networks.

#include "devices/interface_editor.h"
#include "devices/router/router_interface_row.h"

#include <QWidget>
#include <memory>
#include <optional>

class CheckedList;
class HostnameControls;
class IPAddressEdit;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct PrefixLength;

class RouterInterfacesPanel : public QWidget {
    Q_OBJECT

public:
    RouterInterfacesPanel(PrefixLength& prefixLength, QWidget* parent);

    std::optional<QString> Hostname() const;
    QList<RouterInterfaceRow> CheckedInterfaces() const;

    // Start state: the DTE/DCE group and the clock rate hidden.
    void SetSerialMode(bool serial);
    void ShowDTEDCE(bool show);
    void ShowClockRate(bool show);

    void LE_Hostname_RouterChange();
    void CB_InterfaceTypeChange();
    void RB_DCEClick();
    void RB_DTEClick();
    void CB_ClockRateChange();
    void CB_ConfigRouter_SMChange();
    void ConfigRouter_IPChange();
    void ConfigRouter_SMChange();
    void LE_DescriptionChange();
    void LE_DescriptionSubLabelClick();
    void CB_NoShutClick();
    void Button_AddInterfaceClick();
    void Button_CheckAllClick();
    void Button_UncheckAllClick();

    HostnameControls* Hostname_Router;
    LabeledEdit* LE_Hostname_Router;
    QCheckBox* CB_Enable;
    QComboBox* CB_InterfaceType;
    QComboBox* CB_InterfaceNumber;
    QComboBox* CB_ConfigRouter_SM;
    QGroupBox* GB_DTEDCE;
    QRadioButton* RB_DTE;
    QRadioButton* RB_DCE;
    QLabel* Label_ClockRate;
    QComboBox* CB_ClockRate;
    IPAddressEdit* ConfigRouter_IP;
    IPAddressEdit* ConfigRouter_SM;
    LabeledEdit* LE_Description;
    QCheckBox* CB_NoShut;
    QPushButton* Button_AddInterface;
    CheckedList* LV_Interfaces;
    QPushButton* Button_CheckAll;
    QPushButton* Button_UncheckAll;
    QLabel* Image_Router;

    bool SerialMode = false;
    bool DCEMode = false;
    bool InterfaceNoShut = false;

private:
    std::unique_ptr<InterfaceEditor> editor_;
};
