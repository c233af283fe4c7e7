/*
 * Lists the equal subnets of a class network from a class, a prefix and an address. A class choice
 * refills the prefixes and runs the prefix handler, which renews the figures and the two counts
 * shown; the button lists from those figures. Building the panel already sets figures from the
 * combos, so a click works before any choice is made.
 */
#include "calculators/vlsm_panel.h"

#include "calculators/subnet_list_view.h"
#include "calculators/subnet_panel_controls.h"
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

VLSMPanel::VLSMPanel(PrefixLength& prefixLength, QWidget* parent)
    : QWidget(parent), prefixLength_(prefixLength) {
    Label_VLSM = Label(QStringLiteral("VLSM:"), "Label_VLSM", {8, 8, 40, 22}, this);
    CB_VLSM_Class = ClassCombo("CB_VLSM_Class", this);
    CB_VLSM_Class->setGeometry(52, 8, 120, 22);
    CB_VLSM_SubnetMask = new QComboBox(this);
    CB_VLSM_SubnetMask->setObjectName(QStringLiteral("CB_VLSM_SubnetMask"));
    // These prefixes stand only until a class is chosen; PickClass then replaces them with the
    // class's own range, which for class A starts at /8.
    for (int p = 25; p <= 32; ++p)
        CB_VLSM_SubnetMask->addItem(QStringLiteral("/%1").arg(p));
    CB_VLSM_SubnetMask->setCurrentIndex(0);
    CB_VLSM_SubnetMask->setGeometry(180, 8, 64, 22);
    Label_VLSM_IP = Label(QStringLiteral("IP:"), "Label_VLSM_IP", {256, 8, 22, 22}, this);
    IPAddress_VLSM = new IPAddressEdit(this);
    IPAddress_VLSM->setObjectName(QStringLiteral("IPAddress_VLSM"));
    // With an address in place from the start, the button needs no enabling step, and no handler
    // follows the address edit.
    IPAddress_VLSM->setText(QStringLiteral("20.36.2.2"));
    IPAddress_VLSM->setGeometry(280, 8, 140, 22);
    Button_VLSM_GetSubnets =
        Button(QStringLiteral("Get Subnets"), "Button_VLSM_GetSubnets", {568, 7, 108, 24}, this);

    LabeledEdit1 = FigureEdit(QStringLiteral("Subnets to use: "), "LabeledEdit1", this);
    LabeledEdit1->setGeometry(8, 40, 230, 22);
    LabeledEdit2 = FigureEdit(QStringLiteral("Hosts / subnet:  "), "LabeledEdit2", this);
    LabeledEdit2->setGeometry(250, 40, 230, 22);

    LV_VLSM = new SubnetListView(this);
    LV_VLSM->setObjectName(QStringLiteral("LV_VLSM"));
    LV_VLSM->setGeometry(8, 72, 668, 320);

    // Until a choice is made here, the panel lists what its own combos show.
    Figures = FiguresFor(NetClassOfItem(ComboItemValue(CB_VLSM_Class)),
                         StrToInt(ComboItemValue(CB_VLSM_SubnetMask)));

    using P = VLSMPanel;
    // Connected after the combos have their items and the figures are set. Filling a combo in code
    // would not emit activated in any case.
    connect(CB_VLSM_Class, &QComboBox::activated, this, Guard(this, &P::CB_VLSM_ClassChange));
    connect(CB_VLSM_SubnetMask, &QComboBox::activated, this,
            Guard(this, &P::CB_VLSM_SubnetMaskChange));
    connect(Button_VLSM_GetSubnets, &QPushButton::clicked, this,
            Guard(this, &P::Button_VLSM_GetSubnetsClick));
}

void VLSMPanel::CB_VLSM_ClassChange() {
    // The class must be in Figures before the next call, which reads it from there. That call also
    // has to be made here, because the refilled combo does not report its new selection through
    // activated.
    Figures.NetClass = PickClass(CB_VLSM_Class, CB_VLSM_SubnetMask);
    CB_VLSM_SubnetMaskChange();
}

void VLSMPanel::CB_VLSM_SubnetMaskChange() {
    // Writes the shared prefix digits, as the subnetting panel does. The constructor leaves them
    // alone, so they change only with a choice made here.
    prefixLength_.digits = ComboItemValue(CB_VLSM_SubnetMask);
    Figures = FiguresFor(Figures.NetClass, StrToInt(prefixLength_.digits));
    // Class B at /26 has 2^10 = 1024 subnets of 64 addresses, shown as 1022 and 62.
    LabeledEdit1->setText(UsableCountText(Figures.SubnetCount));
    LabeledEdit2->setText(UsableCountText(Figures.AddressesPerSubnet));
}

void VLSMPanel::Button_VLSM_GetSubnetsClick() {
    // The result is not needed, since no button here depends on a listing. Class A at /25, the
    // first items of both combos, gives 2^17 = 131072 subnets and so ends in the warning with an
    // empty list.
    ListSubnetsIn(LV_VLSM, IPAddress_VLSM->value(), Figures, window());
}
