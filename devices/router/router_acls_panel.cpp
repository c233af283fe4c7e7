/*
 * Lets the user compose access-list entries and bind list numbers to interfaces and directions.
 * Texts from the edit controls pass through MakeACLEntry or MakeAccessGroup and end up as cells in
 * two checked lists, which are the panel's own store of rows. Checked entries feed the number
 * choice of the access-group editor, while the interface choice is filled from outside through
 * SetInterfaceChoices. The type, source and destination choices share one refresh of the edit
 * controls. The constructor does not run that refresh, so the creator sets the starting state, as
 * RouterDevice::BuildSection does.
 */
#include "devices/router/router_acls_panel.h"

#include "devices/checked_list.h"
#include "devices/router/access_lists.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/show_and_enable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace parts;

namespace {

IPAddressEdit* AddressEdit(const char* name, const QRect& place, QWidget* parent) {
    auto* edit = Named(new IPAddressEdit(parent), name);
    edit->setText(QStringLiteral("0.0.0.0"));
    edit->setGeometry(place);
    return edit;
}

} // namespace

RouterACLsPanel::RouterACLsPanel(QWidget* parent) : QWidget(parent) {
    CB_ACL = Combo("CB_ACL",
                   {QStringLiteral("SACL = Standard ACL"), QStringLiteral("XACL = Xtended ACL"),
                    QStringLiteral("NACL = Named ACL")},
                   {8, 8, 172, 24}, this);
    LE_ACLNumber = Edit(QStringLiteral("ACL #:"), "LE_ACLNumber", {188, 8, 130, 24}, this);
    CB_Access = Combo("CB_Access", {QStringLiteral("permit"), QStringLiteral("deny")},
                      {326, 8, 72, 24}, this);
    CB_Protocols = Combo("CB_Protocols",
                         {QStringLiteral("ip"), QStringLiteral("tcp"), QStringLiteral("udp"),
                          QStringLiteral("ftp"), QStringLiteral("icmp")},
                         {406, 8, 64, 24}, this);

    CB_Src = Combo("CB_Src", {QStringLiteral("Any"), QStringLiteral("IP")}, {8, 40, 60, 24}, this);
    Label_ACL_Src_IP = Label(QStringLiteral("IP:"), "Label_ACL_Src_IP", {76, 40, 22, 24}, this);
    Label_ACL_Src_IP->setToolTip(QStringLiteral("IP of a host"));
    ACL_Src_IP = AddressEdit("ACL_Src_IP", {100, 40, 150, 24}, this);
    Label_ACL_Src_SM = Label(QStringLiteral("SM:"), "Label_ACL_Src_SM", {258, 40, 26, 24}, this);
    Label_ACL_Src_SM->setToolTip(QStringLiteral("Subnet Mask of that host"));
    ACL_Src_SM = AddressEdit("ACL_Src_SM", {286, 40, 150, 24}, this);

    CB_Equal = Combo("CB_Equal", {QStringLiteral("lt"), QStringLiteral("eq"), QStringLiteral("gt")},
                     {8, 72, 60, 24}, this);
    CB_Equal->setCurrentIndex(1);
    LE_PortApp = Edit(QStringLiteral("Port / App:"), "LE_PortApp", {76, 72, 180, 24}, this);

    CB_Dest =
        Combo("CB_Dest", {QStringLiteral("Any"), QStringLiteral("IP")}, {8, 104, 60, 24}, this);
    ACL_Dest_IP = AddressEdit("ACL_Dest_IP", {100, 104, 150, 24}, this);
    ACL_Dest_SM = AddressEdit("ACL_Dest_SM", {286, 104, 150, 24}, this);
    Button_AddACLEntry =
        Named(new QPushButton(QStringLiteral("Add ACL >>"), this), "Button_AddACLEntry");
    Button_AddACLEntry->setToolTip(QStringLiteral("Add ACL Entry"));
    Button_AddACLEntry->setGeometry(456, 104, 110, 24);
    // Stays disabled until LE_ACLNumberChange finds text in the number edit.
    Button_AddACLEntry->setEnabled(false);

    Label_ACLs = Label(QStringLiteral("ACL(s):"), "Label_ACLs", {8, 136, 100, 18}, this);
    LV_ACLEntries =
        new CheckedList(QStringLiteral("LV_ACLEntries"),
                        {QStringLiteral("Type"), QStringLiteral("#"), QStringLiteral("Access"),
                         QStringLiteral("Protocol"), QStringLiteral("Source"),
                         QStringLiteral("Port / App"), QStringLiteral("Dest")},
                        this);
    LV_ACLEntries->SetColumnWidths({48, 40, 56, 60, 160, 80});
    LV_ACLEntries->setGeometry(8, 156, 668, 110);
    LV_ACLEntries->SetDeleteItem(QStringLiteral("PopupMenu_ACLEntry"), QStringLiteral("DeleteACL1"),
                                 QStringLiteral("Delete ACL"),
                                 QStringLiteral("You MUST select an ACL entry to delete it !"));

    // Both combos start without items: SetInterfaceChoices fills the first and LV_ACLEntriesChange
    // the second.
    CB_SelectInterface = Combo("CB_SelectInterface", {}, {8, 276, 80, 24}, this);
    CB_SelectACL = Combo("CB_SelectACL", {}, {96, 276, 70, 24}, this);
    CB_SelectDirection =
        Combo("CB_SelectDirection", {QStringLiteral(" in"), QStringLiteral(" out")},
              {174, 276, 64, 24}, this);
    Button_AddAccessGroup =
        Named(new QPushButton(QStringLiteral("Add Direction >>"), this), "Button_AddAccessGroup");
    Button_AddAccessGroup->setToolTip(QStringLiteral("Add Access Group"));
    Button_AddAccessGroup->setGeometry(246, 276, 130, 24);

    Label_Interface_Directions = Label(QStringLiteral("Interfaces and  Directions:"),
                                       "Label_Interface_Directions", {8, 306, 200, 18}, this);
    LV_AccessGroup = new CheckedList(
        QStringLiteral("LV_AccessGroup"),
        {QStringLiteral("Interface"), QStringLiteral("ACL #"), QStringLiteral("Direction")}, this);
    LV_AccessGroup->SetColumnWidths({80, 60});
    LV_AccessGroup->setGeometry(8, 326, 400, 66);
    LV_AccessGroup->SetDeleteItem(
        QStringLiteral("PopupMenu_AccessGroup"), QStringLiteral("DeleteEntry1"),
        QStringLiteral("Delete Entry"),
        QStringLiteral("You MUST select an Access Group entry to delete it !"));

    using P = RouterACLsPanel;
    // The activated signal reports a pick by the user, not a change made in code. Code that sets
    // one of these three combos must therefore call ApplyACLControlStates itself, or the address
    // edits keep their former state.
    connect(CB_ACL, &QComboBox::activated, this, Guard(this, &P::CB_ACLChange));
    connect(CB_Src, &QComboBox::activated, this, Guard(this, &P::CB_SrcChange));
    connect(CB_Dest, &QComboBox::activated, this, Guard(this, &P::CB_DestChange));
    connect(LE_ACLNumber, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_ACLNumberChange));
    connect(Button_AddACLEntry, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddACLEntryClick));
    connect(LV_ACLEntries, &CheckedList::Changed, this, Guard(this, &P::LV_ACLEntriesChange));
    connect(Button_AddAccessGroup, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddAccessGroupClick));
}

void RouterACLsPanel::SetInterfaceChoices(const QVector<Checked<QStringList>>& routerInterfaces) {
    CheckedInterfaceCount = CountCheckedInterfaces(routerInterfaces);
    // Returning before the clear is what keeps the earlier choices. It also means the code below
    // has at least one item, so index 0 is valid.
    if (CheckedInterfaceCount == 0) {
        HasCheckedInterfaces = false;
        return;
    }
    CB_SelectInterface->clear();
    CB_SelectInterface->addItems(CheckedInterfaceNames(routerInterfaces));
    HasCheckedInterfaces = true;
    CB_SelectInterface->setCurrentIndex(0);
}

// Reads the list widget on each call. The panel holds no second copy of the rows that would have
// to be kept in step after an addition or a deletion.
QVector<Checked<ACLEntryRow>> RouterACLsPanel::ACLEntryRows() const {
    return LV_ACLEntries->Rows<ACLEntryRow>();
}

QVector<Checked<AccessGroupRow>> RouterACLsPanel::AccessGroupRows() const {
    return LV_AccessGroup->Rows<AccessGroupRow>();
}

// The destination address and mask belong to this group too, so showing it also enables them,
// whatever CB_Dest says. EnableACLDest has to correct that afterwards.
void RouterACLsPanel::ShowACLExtendedControls(bool show) {
    ShowAndEnable({CB_Protocols, CB_Equal, LE_PortApp, CB_Dest, ACL_Dest_IP, ACL_Dest_SM}, show);
}

void RouterACLsPanel::EnableACLSource(bool enable) {
    // The element type is spelled out because labels and address edits are different pointer
    // types, from which a plain braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{Label_ACL_Src_IP, ACL_Src_IP,
                                                      Label_ACL_Src_SM, ACL_Src_SM})
        w->setEnabled(enable);
}

void RouterACLsPanel::EnableACLDest(bool enable) {
    ACL_Dest_IP->setEnabled(enable);
    ACL_Dest_SM->setEnabled(enable);
}

// An address edit is enabled exactly while its choice shows "IP", whatever the order of the
// picks: an extended entry takes the destination it shows, so it must be editable.
void RouterACLsPanel::ApplyACLControlStates() {
    // With an XACL type, source "Any" and destination "IP", the extended controls are shown, the
    // source edits are disabled and the destination edits enabled. Switching to SACL disables the
    // destination edits although CB_Dest still shows "IP".
    const ACLControlStates states =
        ACLControlStatesFor(CB_ACL->currentText(), CB_Src->currentText(), CB_Dest->currentText());
    // This call must come before EnableACLDest: it sets the enabled state of the destination edits
    // as well, and run last it would enable them while the choice shows "Any".
    ShowACLExtendedControls(states.extendedShown);
    EnableACLSource(states.sourceEnabled);
    EnableACLDest(states.destEnabled);
}

void RouterACLsPanel::CB_ACLChange() {
    ApplyACLControlStates();
}

void RouterACLsPanel::CB_SrcChange() {
    ApplyACLControlStates();
}

void RouterACLsPanel::CB_DestChange() {
    ApplyACLControlStates();
}

void RouterACLsPanel::LE_ACLNumberChange() {
    // The number is the only field that gates the button, and a text of spaces counts as filled.
    // Clearing the edit disables the button again.
    Button_AddACLEntry->setEnabled(!LE_ACLNumber->text().isEmpty());
}

void RouterACLsPanel::Button_AddACLEntryClick() {
    // Every control is read, the hidden ones included. MakeACLEntry drops the protocol, port and
    // destination of a standard entry, so no case for the list type is needed here.
    ACLEntryControls controls;
    controls.typeItem = CB_ACL->currentText();
    controls.number = LE_ACLNumber->text();
    controls.access = CB_Access->currentText();
    controls.protocol = CB_Protocols->currentText();
    controls.source = CB_Src->currentText();
    controls.sourceIP = ACL_Src_IP->text();
    controls.sourceSM = ACL_Src_SM->text();
    controls.op = CB_Equal->currentText();
    controls.port = LE_PortApp->text();
    controls.dest = CB_Dest->currentText();
    controls.destIP = ACL_Dest_IP->text();
    controls.destSM = ACL_Dest_SM->text();
    LV_ACLEntries->AddRow(MakeACLEntry(controls).cells());
}

// Every change of the entry list, a deletion included, offers the checked numbers anew; the
// choice then shows none.
void RouterACLsPanel::LV_ACLEntriesChange() {
    // Without the clear, each change of the list would append the checked numbers again after the
    // old ones.
    CB_SelectACL->clear();
    CB_SelectACL->addItems(CheckedACLNumbers(ACLEntryRows()));
    // Qt selects the first item when an empty combo is filled, so the selection is removed after
    // the items are added. The combo then shows no text, and MakeAccessGroup falls back to the
    // number typed in LE_ACLNumber until the user picks one.
    CB_SelectACL->setCurrentIndex(-1);
}

void RouterACLsPanel::Button_AddAccessGroupClick() {
    // A pick in CB_SelectACL wins over the typed number: with 10 picked and 20 typed, the group is
    // built from the pick. The next change of the entry list drops the pick, and the same click
    // would then use 20.
    const AccessGroupRow group =
        MakeAccessGroup(CB_SelectInterface->currentText(), CB_SelectACL->currentText(),
                        LE_ACLNumber->text(), CB_SelectDirection->currentText());
    LV_AccessGroup->AddRow(group.cells());
}
