#include "devices/router/router_routing_protocols_panel.h"

#include "devices/checked_list.h"
#include "platform/address_arithmetic.h"
#include "platform/combo_value.h"
#include "platform/desktop_services.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/show_and_enable.h"
#include "platform/time_stamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

using namespace parts;

namespace {

// The protocol edits share one column: labels 100 wide, edits from left 264.
constexpr int kLabelWidth = 100;

LabeledEdit* ProtocolEdit(const QString& caption, const char* name, int top, int editWidth,
                          QWidget* parent) {
    auto* edit = Named(new LabeledEdit(caption, parent, kLabelWidth), name);
    edit->setGeometry(160, top, kLabelWidth + 4 + editWidth, 24);
    return edit;
}

// Both groups that show the box put it just below their last control, clear of the metric edit.
const QPoint kNoAutoSummaryOSPFPlace(160, 134);
const QPoint kNoAutoSummaryEIGRPPlace(160, 134);

} // namespace

RouterRoutingProtocolsPanel::RouterRoutingProtocolsPanel(QWidget* parent) : QWidget(parent) {
    Label_RoutingProtocols = Label(QStringLiteral("Routing Protocols:"), "Label_RoutingProtocols",
                                   {8, 8, 140, 20}, this);
    CB_RPs = Named(new QComboBox(this), "CB_RPs");
    CB_RPs->setToolTip(QStringLiteral("Routing Protocols"));
    CB_RPs->addItems({QStringLiteral(" RIP v1"), QStringLiteral(" RIP v2"), QStringLiteral(" OSPF"),
                      QStringLiteral(" IGRP"), QStringLiteral(" EIGRP"), QStringLiteral(" ISIS")});
    CB_RPs->setGeometry(8, 30, 140, 24);
    Button_AddRP = Button(QStringLiteral("Add RP"), "Button_AddRP", {8, 64, 140, 24}, this);
    Button_AddRP->setToolTip(QStringLiteral("Add Routing Protocol"));

    LE_RP_Number = ProtocolEdit(QStringLiteral("AS #:"), "LE_RP_Number", 8, 96, this);
    LE_RID = ProtocolEdit(QStringLiteral("Router-ID:"), "LE_RID", 40, 120, this);
    LE_RID->Edit()->setReadOnly(true);
    LE_IGRP_Variance = ProtocolEdit(QStringLiteral("Variance:"), "LE_IGRP_Variance", 40, 96, this);
    LE_Area = ProtocolEdit(QStringLiteral("Area:"), "LE_Area", 72, 41, this);
    LE_Area->setText(QStringLiteral("0"));
    CB_OSPF_Interfaces = Named(new QComboBox(this), "CB_OSPF_Interfaces");
    CB_OSPF_Interfaces->setGeometry(312, 72, 80, 24);
    // Its items are the checked interfaces, replaced together at each rebuild: a list of texts
    // takes them in one step, where the combo's own model makes an item object for each.
    CB_OSPF_Interfaces->setModel(new QStringListModel(CB_OSPF_Interfaces));
    Button_AddArea = Button(QStringLiteral("Add Area"), "Button_AddArea", {398, 72, 76, 24}, this);
    LE_IGRP_HopCounts =
        ProtocolEdit(QStringLiteral("Max Hop Counts:"), "LE_IGRP_HopCounts", 72, 96, this);
    CB_Area = Named(new QComboBox(this), "CB_Area");
    CB_Area->setGeometry(160 + kLabelWidth + 4, 104, 121, 24);
    LE_IGRP_Metric = ProtocolEdit(QStringLiteral("Metric:"), "LE_IGRP_Metric", 104, 121, this);
    LE_IGRP_Metric->setText(QStringLiteral("w 3 1 1 1 0 0"));
    CB_NOAutoSummary =
        Named(new QCheckBox(QStringLiteral("no auto-summary"), this), "CB_NOAutoSummary");
    CB_NOAutoSummary->setGeometry(QRect(kNoAutoSummaryOSPFPlace, QSize(160, 22)));
    CB_ISIS_Type =
        Named(new QCheckBox(QStringLiteral("is-type level-2-only"), this), "CB_ISIS_Type");
    CB_ISIS_Type->setGeometry(160, 8, 180, 22);
    Button_RefreshRID =
        Button(QStringLiteral("Refresh RID"), "Button_RefreshRID", {480, 40, 90, 24}, this);
    ShowAndEnable(Button_RefreshRID, false);

    Label_HR4 = Named(new QLabel(this), "Label_HR4");
    Label_HR4->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Label_HR4->setGeometry(8, 162, 668, 2);

    LabelAdvertiseNetworks = Label(QStringLiteral("Advertise Networks:"), "LabelAdvertiseNetworks",
                                   {8, 170, 200, 18}, this);
    LV_RP_Interfaces = new CheckedList(QStringLiteral("LV_RP_Interfaces"),
                                       {QStringLiteral("Int"), QStringLiteral("Network"),
                                        QStringLiteral("IP"), QStringLiteral("SM")},
                                       this);
    LV_RP_Interfaces->SetColumnWidths({48, 76, 84, 88});
    LV_RP_Interfaces->setGeometry(8, 190, 298, 170);
    Button_RP_AdvertiseNets_CheckAll = Button(
        QStringLiteral("Check All"), "Button_RP_AdvertiseNets_CheckAll", {8, 366, 90, 24}, this);
    Button_RP_AdvertiseNets_UncheckAll =
        Button(QStringLiteral("Uncheck All"), "Button_RP_AdvertiseNets_UncheckAll",
               {104, 366, 90, 24}, this);

    LV_RPs = new CheckedList(QStringLiteral("LV_RPs"),
                             {QStringLiteral("Type"), QStringLiteral("#"), QStringLiteral("RID"),
                              QStringLiteral("Network"), QStringLiteral("Area"),
                              QStringLiteral("Metric")},
                             this);
    LV_RPs->SetColumnWidths({66, 32, 84, 130, 36});
    LV_RPs->setGeometry(312, 190, 364, 170);
    Button_RP_CheckAll =
        Button(QStringLiteral("Check All"), "Button_RP_CheckAll", {312, 366, 90, 24}, this);
    Button_RP_UncheckAll =
        Button(QStringLiteral("Uncheck All"), "Button_RP_UncheckAll", {408, 366, 90, 24}, this);

    using P = RouterRoutingProtocolsPanel;
    connect(CB_RPs, &QComboBox::activated, this, Guard(this, &P::CB_RPsChange));
    connect(Button_AddRP, &QPushButton::clicked, this, Guard(this, &P::Button_AddRPClick));
    connect(CB_OSPF_Interfaces, &QComboBox::activated, this,
            Guard(this, &P::CB_OSPF_InterfacesChange));
    connect(Button_AddArea, &QPushButton::clicked, this, Guard(this, &P::Button_AddAreaClick));
    connect(CB_NOAutoSummary, &QCheckBox::clicked, this, Guard(this, &P::CB_NOAutoSummaryClick));
    connect(CB_ISIS_Type, &QCheckBox::clicked, this, Guard(this, &P::CB_ISIS_TypeClick));
    connect(Button_RefreshRID, &QPushButton::clicked, this,
            Guard(this, &P::Button_RefreshRIDClick));
    connect(Button_RP_AdvertiseNets_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_RP_AdvertiseNets_CheckAllClick));
    connect(Button_RP_AdvertiseNets_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_RP_AdvertiseNets_UncheckAllClick));
    connect(Button_RP_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_RP_CheckAllClick));
    connect(Button_RP_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_RP_UncheckAllClick));
}

void RouterRoutingProtocolsPanel::SetAdvertisedInterfaces(
    const QList<RouterInterfaceRow>& checkedInterfaces) {
    // The rows are formed first and go in in one insertion each; an address that is no number
    // stops the rebuild with the rows before it in place.
    QList<QStringList> advertised;
    QStringList choices;
    advertised.reserve(checkedInterfaces.size());
    choices.reserve(checkedInterfaces.size());
    const auto replaceRows = [&] {
        LV_RP_Interfaces->ClearRows();
        LV_RP_Interfaces->AddRows(advertised);
        static_cast<QStringListModel*>(CB_OSPF_Interfaces->model())->setStringList(choices);
    };
    try {
        for (const RouterInterfaceRow& row : checkedInterfaces) {
            // The cells of an RPInterfaceRow: Int, Network, IP, SM.
            advertised.append({row.name, AndAddresses(row.ip, row.mask), row.ip, row.mask});
            choices.append(QLatin1Char(' ') + row.name);
        }
    } catch (...) {
        replaceRows();
        throw;
    }
    replaceRows();
    CB_OSPF_Interfaces->setCurrentIndex(CB_OSPF_Interfaces->count() > 0 ? 0 : -1);
    Button_RefreshRIDClick();
}

// The router ID's address, read from the advertise list's records (the "IP" cell).
QString RouterRoutingProtocolsPanel::LowestAdvertisedIP() const {
    QStringList addresses;
    addresses.reserve(LV_RP_Interfaces->RowCount());
    for (const CheckedListRecord& record : LV_RP_Interfaces->Records())
        addresses.append(record.cells.at(2));
    return LowestAddress(addresses);
}

QVector<Checked<RoutingProtocolRow>> RouterRoutingProtocolsPanel::RoutingProtocolRows() const {
    return LV_RPs->Rows<RoutingProtocolRow>();
}

QVector<Checked<RPInterfaceRow>> RouterRoutingProtocolsPanel::AdvertiseRows() const {
    return LV_RP_Interfaces->Rows<RPInterfaceRow>();
}

void RouterRoutingProtocolsPanel::ShowOSPFControls(bool show) {
    LE_RP_Number->EditLabel()->setText(QStringLiteral("OSPF #:"));
    ShowAndEnable({LE_RP_Number, LE_RID, CB_OSPF_Interfaces, LE_Area, Button_AddArea, CB_Area},
                  show);
    CB_NOAutoSummary->move(kNoAutoSummaryOSPFPlace);
    ShowAndEnable({CB_NOAutoSummary}, show);
}

void RouterRoutingProtocolsPanel::ShowIGRPControls(bool show) {
    LE_RP_Number->EditLabel()->setText(QStringLiteral("AS #:"));
    ShowAndEnable({LE_RP_Number, LE_IGRP_Variance, LE_IGRP_HopCounts, LE_IGRP_Metric}, show);
}

void RouterRoutingProtocolsPanel::ShowEIGRPControls(bool show) {
    LE_RP_Number->EditLabel()->setText(QStringLiteral("AS #:"));
    ShowAndEnable({LE_RP_Number, LE_IGRP_Variance, LE_IGRP_Metric}, show);
    CB_NOAutoSummary->move(kNoAutoSummaryEIGRPPlace);
    ShowAndEnable({CB_NOAutoSummary}, show);
}

void RouterRoutingProtocolsPanel::ShowISISControls(bool show) {
    ShowAndEnable({CB_ISIS_Type}, show);
}

void RouterRoutingProtocolsPanel::CB_RPsChange() {
    RoutingProtocol = ComboItemValue(CB_RPs);
    // Every other group is hidden before the chosen one is shown, since the groups share members.
    if (RoutingProtocol == QLatin1String("OSPF")) {
        ShowISISControls(false);
        ShowEIGRPControls(false);
        ShowIGRPControls(false);
        ShowOSPFControls(true);
        LE_RID->setText(LowestAdvertisedIP());
    } else if (RoutingProtocol == QLatin1String("IGRP")) {
        ShowOSPFControls(false);
        ShowISISControls(false);
        ShowEIGRPControls(false);
        ShowIGRPControls(true);
    } else if (RoutingProtocol == QLatin1String("EIGRP")) {
        ShowOSPFControls(false);
        ShowIGRPControls(false);
        ShowISISControls(false);
        ShowEIGRPControls(true);
    } else if (RoutingProtocol == QLatin1String("ISIS")) {
        ShowOSPFControls(false);
        ShowIGRPControls(false);
        ShowEIGRPControls(false);
        ShowISISControls(true);
    } else if (RoutingProtocol.startsWith(QLatin1String("RIP"))) {
        ShowOSPFControls(false);
        ShowIGRPControls(false);
        ShowEIGRPControls(false);
        ShowISISControls(false);
    }
}

void RouterRoutingProtocolsPanel::Button_AddRPClick() {
    AddRPControls controls;
    controls.protocolItem = CB_RPs->currentText();
    controls.rpNumber = LE_RP_Number->text();
    controls.routerID = LE_RID->text();
    for (int i = 0; i < CB_Area->count(); ++i)
        controls.areaItems << CB_Area->itemText(i);
    controls.variance = LE_IGRP_Variance->text();
    controls.hopCounts = LE_IGRP_HopCounts->text();
    controls.metric = LE_IGRP_Metric->text();
    const AddRPResult result = AddRP(controls, AdvertiseRows(), Figures);
    for (const Checked<RoutingProtocolRow>& row : result.rows)
        LV_RPs->AddRow(row.row.cells(), row.checked);
    Figures = result.state;
    // The rows and the flag stay when the trace cannot be written; the guard shows why.
    if (result.trace) {
        QString stamp;
        TimeStamp(1, Desktop().Now(), stamp);
        WriteIGRPTrace(stamp, *result.trace);
    }
}

void RouterRoutingProtocolsPanel::CB_OSPF_InterfacesChange() {
    OSPFInterface = ComboItemValue(CB_OSPF_Interfaces);
}

void RouterRoutingProtocolsPanel::Button_AddAreaClick() {
    const AddAreaResult area = AddArea(CB_OSPF_Interfaces->currentText(), LE_Area->text());
    Figures.OSPFArea = area.OSPFArea;
    if (area.areaItem) {
        // The items only record the areas made; adding one chooses none, also the first.
        const int shown = CB_Area->currentIndex();
        CB_Area->addItem(*area.areaItem);
        CB_Area->setCurrentIndex(shown);
    }
}

void RouterRoutingProtocolsPanel::CB_NOAutoSummaryClick() {
    NoAutoSummary = CB_NOAutoSummary->isChecked();
}

void RouterRoutingProtocolsPanel::CB_ISIS_TypeClick() {
    ISISLevel2Only = CB_ISIS_Type->isChecked();
}

void RouterRoutingProtocolsPanel::Button_RefreshRIDClick() {
    LE_RID->setText(LowestAdvertisedIP());
}

void RouterRoutingProtocolsPanel::Button_RP_AdvertiseNets_CheckAllClick() {
    LV_RP_Interfaces->CheckAll();
}

void RouterRoutingProtocolsPanel::Button_RP_AdvertiseNets_UncheckAllClick() {
    LV_RP_Interfaces->UncheckAll();
}

void RouterRoutingProtocolsPanel::Button_RP_CheckAllClick() {
    LV_RPs->CheckAll();
}

void RouterRoutingProtocolsPanel::Button_RP_UncheckAllClick() {
    LV_RPs->UncheckAll();
}
