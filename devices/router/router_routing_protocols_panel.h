#pragma once
// The router's Routing Protocols section: the protocol choice with the controls of each
// protocol, the advertise list of the checked router interfaces, the OSPF areas and the
// protocol list that Add RP fills. The first pass of each protocol adds its rows checked, every
// later pass unchecked. The editor's figures (the added-flags, RPNumber, RouterID, OSPFArea)
// live here; every router script build leaves values in them too.

#include "devices/checked_row.h"
#include "devices/router/router_interface_row.h"
#include "devices/router/routing_protocol_row.h"
#include "devices/router/routing_protocols.h"
#include "devices/router/rp_interface_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class RouterRoutingProtocolsPanel : public QWidget {
    Q_OBJECT

public:
    explicit RouterRoutingProtocolsPanel(QWidget* parent);

    // The set-up run each time the section is shown: the advertise list and the OSPF interface
    // choice rebuilt, unchecked, from the checked router interfaces, the first interface shown
    // and the router ID refreshed.
    void SetAdvertisedInterfaces(const QList<RouterInterfaceRow>& checkedInterfaces);

    QVector<Checked<RoutingProtocolRow>> RoutingProtocolRows() const;
    QVector<Checked<RPInterfaceRow>> AdvertiseRows() const;
    QString LowestAdvertisedIP() const;

    // Protocol control groups: each member's Visible, then its Enabled, set to show.
    void ShowOSPFControls(bool show);
    void ShowIGRPControls(bool show);
    void ShowEIGRPControls(bool show);
    void ShowISISControls(bool show);

    void CB_RPsChange();
    void Button_AddRPClick();
    void CB_OSPF_InterfacesChange();
    void Button_AddAreaClick();
    void CB_NOAutoSummaryClick();
    void CB_ISIS_TypeClick();
    void Button_RefreshRIDClick();
    void Button_RP_AdvertiseNets_CheckAllClick();
    void Button_RP_AdvertiseNets_UncheckAllClick();
    void Button_RP_CheckAllClick();
    void Button_RP_UncheckAllClick();

    QLabel* Label_RoutingProtocols;
    QLabel* LabelAdvertiseNetworks;
    QLabel* Label_HR4;
    QComboBox* CB_RPs;
    CheckedList* LV_RP_Interfaces;
    CheckedList* LV_RPs;
    QPushButton* Button_AddRP;
    LabeledEdit* LE_RP_Number;
    LabeledEdit* LE_RID;
    QComboBox* CB_OSPF_Interfaces;
    LabeledEdit* LE_Area;
    QPushButton* Button_AddArea;
    QComboBox* CB_Area;
    QCheckBox* CB_NOAutoSummary;
    QPushButton* Button_RefreshRID;
    LabeledEdit* LE_IGRP_Variance;
    LabeledEdit* LE_IGRP_HopCounts;
    LabeledEdit* LE_IGRP_Metric;
    QCheckBox* CB_ISIS_Type;
    QPushButton* Button_RP_AdvertiseNets_CheckAll;
    QPushButton* Button_RP_AdvertiseNets_UncheckAll;
    QPushButton* Button_RP_CheckAll;
    QPushButton* Button_RP_UncheckAll;

    // The protocol last picked ("OSPF"); it chooses the group shown.
    QString RoutingProtocol;
    // The interface last picked in CB_OSPF_Interfaces ("f0/0").
    QString OSPFInterface;
    // The added-flags, RPNumber, RouterID and OSPFArea, as each pass and each build leave them.
    RoutingProtocolEditorState Figures;
    bool NoAutoSummary = false;
    bool ISISLevel2Only = false;
};
