/*
 * Ties the class and prefix combos, the address edits and the list together. A class choice
 * refills the prefixes and goes on to the prefix handler, which sets the mask and the figures; a
 * listing uses those figures with the address typed at that moment. The rows stay in the list
 * view, and saving forms the report from them.
 */
#include "calculators/subneting_panel.h"

#include "calculators/subnet_list_view.h"
#include "calculators/subnet_panel_controls.h"
#include "calculators/subnet_report.h"
#include "platform/address_arithmetic.h"
#include "platform/combo_value.h"
#include "platform/conversions.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/prefix_length.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace calc;
using namespace parts;

// Builds and connects the controls but picks no prefix: CB_SubnetMask has no items and Figures no
// class until CB_ClassChange runs.
SubnetingPanel::SubnetingPanel(PrefixLength& prefixLength, QWidget* parent)
    : QWidget(parent), prefixLength_(prefixLength) {
    CB_Class = ClassCombo("CB_Class", this);
    CB_Class->setGeometry(8, 8, 120, 22);
    CB_SubnetMask = new QComboBox(this);
    CB_SubnetMask->setObjectName(QStringLiteral("CB_SubnetMask"));
    CB_SubnetMask->setGeometry(136, 8, 64, 22);
    Label_Subnet_IP = Label(QStringLiteral("IP:"), "Label_Subnet_IP", {212, 8, 22, 22}, this);
    IPAddress = new IPAddressEdit(this);
    IPAddress->setObjectName(QStringLiteral("IPAddress"));
    IPAddress->setGeometry(236, 8, 140, 22);
    Label_Subnet_SM = Label(QStringLiteral("SM:"), "Label_Subnet_SM", {388, 8, 26, 22}, this);
    SMAddress = new IPAddressEdit(this);
    SMAddress->setObjectName(QStringLiteral("SMAddress"));
    SMAddress->setGeometry(416, 8, 140, 22);
    // It shows the mask of the prefix and takes no typing.
    SMAddress->setEnabled(false);

    LE_TotalSubs = FigureEdit(QStringLiteral("Total Subnets: "), "LE_TotalSubs", this);
    LE_TotalSubs->setGeometry(8, 40, 230, 22);
    LE_Subs = FigureEdit(QStringLiteral("Subnets to use: "), "LE_Subs", this);
    LE_Subs->setGeometry(250, 40, 230, 22);
    LE_TotalHosts = FigureEdit(QStringLiteral("Total Hosts:     "), "LE_TotalHosts", this);
    LE_TotalHosts->setGeometry(8, 68, 230, 22);
    LE_Hosts = FigureEdit(QStringLiteral("Hosts / subnet:  "), "LE_Hosts", this);
    LE_Hosts->setGeometry(250, 68, 230, 22);

    Button_GetSubnets =
        Button(QStringLiteral("Get Subnets"), "Button_GetSubnets", {568, 39, 108, 24}, this);
    // Both buttons start disabled. IPAddressChange enables this one, and a listing that is not
    // refused enables Save Subnets.
    Button_GetSubnets->setEnabled(false);
    Button_SaveSubnets =
        Button(QStringLiteral("Save Subnets"), "Button_SaveSubnets", {568, 67, 108, 24}, this);
    Button_SaveSubnets->setToolTip(QStringLiteral("Save Configuration"));
    Button_SaveSubnets->setEnabled(false);

    Label_Subnets = Label(QStringLiteral("Subnets:"), "Label_Subnets", {8, 98, 100, 18}, this);
    LV_Subnets = new SubnetListView(this);
    LV_Subnets->setObjectName(QStringLiteral("LV_Subnets"));
    LV_Subnets->setGeometry(8, 118, 668, 274);

    using P = SubnetingPanel;
    // The activated signal comes only from a choice by the user, not from items changed in code,
    // so refilling the prefixes does not start CB_SubnetMaskChange by itself.
    connect(CB_Class, &QComboBox::activated, this, Guard(this, &P::CB_ClassChange));
    connect(CB_SubnetMask, &QComboBox::activated, this, Guard(this, &P::CB_SubnetMaskChange));
    connect(IPAddress, &IPAddressEdit::Changed, this, Guard(this, &P::IPAddressChange));
    connect(SMAddress, &IPAddressEdit::Changed, this, Guard(this, &P::SMAddressChange));
    connect(Button_GetSubnets, &QPushButton::clicked, this,
            Guard(this, &P::Button_GetSubnetsClick));
    connect(Button_SaveSubnets, &QPushButton::clicked, this,
            Guard(this, &P::Button_SaveSubnetsClick));
}

void SubnetingPanel::CB_ClassChange() {
    // The class is stored before the prefix handler runs, because that handler reads it back from
    // Figures.
    Figures.NetClass = PickClass(CB_Class, CB_SubnetMask);
    CB_SubnetMaskChange();
}

void SubnetingPanel::CB_SubnetMaskChange() {
    // These digits are shared with other panels and may be overwritten there, so this panel lists
    // from its own Figures and not from them.
    prefixLength_.digits = ComboItemValue(CB_SubnetMask);
    const int prefix = StrToInt(prefixLength_.digits);
    SMAddress->setOctets(PrefixToMask(prefixLength_.digits));
    // The whole struct is replaced, so the class goes in again as an argument.
    Figures = FiguresFor(Figures.NetClass, prefix);
    // Class C at /26 shows 4 total subnets and 2 to use, 64 total hosts and 62 per subnet.
    LE_TotalSubs->setText(QString::number(Figures.SubnetCount));
    LE_Subs->setText(UsableCountText(Figures.SubnetCount));
    LE_TotalHosts->setText(QString::number(Figures.AddressesPerSubnet));
    LE_Hosts->setText(UsableCountText(Figures.AddressesPerSubnet));
}

void SubnetingPanel::IPAddressChange() {
    // Tests both fields on each call, so it does not matter which of the two changed last.
    Button_GetSubnets->setEnabled(IPAddress->value() != 0 && SMAddress->value() != 0);
}

// The mask edit is disabled for typing; its value is set by CB_SubnetMaskChange.
void SubnetingPanel::SMAddressChange() {
    IPAddressChange();
}

void SubnetingPanel::Button_GetSubnetsClick() {
    // Off before a refusal's warning shows, so nothing can save a listing that is not there.
    Button_SaveSubnets->setEnabled(false);
    // A refusal leaves the list empty and the save button off. A later change of class, prefix or
    // address leaves both the rows and the button as they are until the next click.
    if (ListSubnetsIn(LV_Subnets, IPAddress->value(), Figures, window()))
        Button_SaveSubnets->setEnabled(true);
}

// The report holds the last listing's rows; its default name the address typed now.
void SubnetingPanel::Button_SaveSubnetsClick() {
    // SaveReport is empty until someone assigns it, and calling an empty std::function throws.
    if (!SaveReport)
        return;
    SaveReport(QStringLiteral("Save Subnets..."),
               QStringLiteral("subnetting_") + IPAddress->text() + QStringLiteral(".txt"),
               SubnetReportBytes(LV_Subnets->Rows()));
}
