/*
 * Runs two linked editors: one fills the list of VLANs, the other assigns ports to VLANs picked
 * from that list. Added rows, turned check boxes and deletions in the VLAN list rebuild the VLAN
 * combo, which offers the checked rows alone. Adding a port row takes the port out of its combo
 * and deleting the row gives it back. VLANNumber is shared by both add handlers, and each sets it
 * afresh before using it.
 */
#include "devices/switch/switch_vlans_panel.h"

#include "devices/checked_list.h"
#include "devices/switch/port_combo.h"
#include "devices/switch/port_pool.h"
#include "platform/guard.h"
#include "platform/key_down_notifier.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

SwitchVLANsPanel::SwitchVLANsPanel(QWidget* parent) : QWidget(parent) {
    LE_VLAN_Number = Edit(QStringLiteral("VLAN #:"), "LE_VLAN_Number", {12, 10, 170, 24}, this, 80);
    LE_VLAN_Name = Edit(QStringLiteral("VLAN Name:"), "LE_VLAN_Name", {12, 40, 230, 24}, this, 80);
    connect(KeyDownNotifier::Of(LE_VLAN_Number->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &SwitchVLANsPanel::LE_VLAN_NumberKeyDown));
    connect(KeyDownNotifier::Of(LE_VLAN_Name->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &SwitchVLANsPanel::LE_VLAN_NameKeyDown));
    Button_AddVLAN =
        Button(QStringLiteral("Add VLAN >>"), "Button_AddVLAN", {250, 40, 92, 24}, this);
    // Both edits start empty; the change handlers enable the button once each of them holds text.
    Button_AddVLAN->setEnabled(false);

    Label_VLANs = Label(QStringLiteral("VLANs:"), "Label_VLANs", {12, 72, 200, 18}, this);
    LV_Sw_VLANs =
        new CheckedList(QStringLiteral("LV_Sw_VLANs"),
                        {QStringLiteral("Vlan Number"), QStringLiteral("Vlan Name")}, this);
    LV_Sw_VLANs->SetColumnWidths({90});
    LV_Sw_VLANs->setGeometry(12, 92, 230, 298);
    LV_Sw_VLANs->SetDeleteItem(QStringLiteral("PM_VLANs"), QStringLiteral("DeleteVLANentry1"),
                               QStringLiteral("Delete VLAN entry"),
                               QStringLiteral("You MUST select a VLAN entry to delete it !"));
    Button_CheckAll_Sw_VLANs =
        Button(QStringLiteral("Check All"), "Button_CheckAll_Sw_VLANs", {250, 92, 92, 24}, this);
    Button_UncheckAll_Sw_VLANs = Button(QStringLiteral("Uncheck All"), "Button_UncheckAll_Sw_VLANs",
                                        {250, 122, 92, 24}, this);

    CB_Sw_SelectVLAN = Named(new QComboBox(this), "CB_Sw_SelectVLAN");
    CB_Sw_SelectVLAN->setGeometry(358, 10, 90, 24);
    CB_Sw_SelectInterface =
        Combo("CB_Sw_SelectInterface", SwitchPortChoices(), {456, 10, 220, 24}, this);
    Button_AddPorts2VLANs =
        Button(QStringLiteral("Port 2 VLAN >>"), "Button_AddPorts2VLANs", {358, 40, 120, 24}, this);
    // Start-up enables it, taking the first port.
    Button_AddPorts2VLANs->setEnabled(false);

    Label_Ports2VLANs =
        Label(QStringLiteral("Port(s) to VLAN(s):"), "Label_Ports2VLANs", {358, 72, 200, 18}, this);
    LV_Sw_Ports2VLANs =
        new CheckedList(QStringLiteral("LV_Sw_Ports2VLANs"),
                        {QStringLiteral("VLAN"), QStringLiteral("Interface")}, this);
    LV_Sw_Ports2VLANs->SetColumnWidths({70});
    LV_Sw_Ports2VLANs->setGeometry(358, 92, 220, 298);
    LV_Sw_Ports2VLANs->SetDeleteItem(
        QStringLiteral("PM_Ports2VLANs"), QStringLiteral("DeletePort2VLANEntry1"),
        QStringLiteral("Delete Port2VLAN Entry"),
        QStringLiteral("You MUST select a Port2VLAN entry to delete it !"));
    Button_CheckAll_Sw_Ports2VLANs = Button(
        QStringLiteral("Check All"), "Button_CheckAll_Sw_Ports2VLANs", {586, 92, 92, 24}, this);
    Button_UncheckAll_Sw_Ports2VLANs =
        Button(QStringLiteral("Uncheck All"), "Button_UncheckAll_Sw_Ports2VLANs",
               {586, 122, 92, 24}, this);

    using P = SwitchVLANsPanel;
    connect(LE_VLAN_Number, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_VLAN_NumberChange));
    connect(LE_VLAN_Name, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_VLAN_NameChange));
    connect(Button_AddVLAN, &QPushButton::clicked, this, Guard(this, &P::Button_AddVLANClick));
    // The VLAN choice follows every row added and every check box turned; a deleted row leaves
    // it at once.
    connect(LV_Sw_VLANs->model(), &QAbstractItemModel::rowsInserted, this,
            GuardFn(this, [this] { LV_Sw_VLANsChange(); }));
    connect(LV_Sw_VLANs, &CheckedListView::RowCheckChanged, this,
            GuardFn(this, [this] { LV_Sw_VLANsChange(); }));
    // Goes straight to FillVLANChoice because LV_Sw_VLANsChange returns early on an empty list:
    // after the last row was deleted, its number would stay in the combo.
    connect(LV_Sw_VLANs, &CheckedList::RowDeleted, this,
            GuardFn(this, [this] { FillVLANChoice(); }));
    connect(Button_CheckAll_Sw_VLANs, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_Sw_VLANsClick));
    connect(Button_UncheckAll_Sw_VLANs, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_Sw_VLANsClick));
    connect(CB_Sw_SelectInterface, &QComboBox::activated, this,
            Guard(this, &P::CB_Sw_SelectInterfaceChange));
    connect(Button_AddPorts2VLANs, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddPorts2VLANsClick));
    // This Delete gives the port back as well.
    QAction* deletePort = LV_Sw_Ports2VLANs->DeleteItem();
    // Without this the list would delete the row first, being connected first, and the panel's
    // handler could no longer find the port that belongs to it.
    disconnect(deletePort, &QAction::triggered, LV_Sw_Ports2VLANs, nullptr);
    connect(deletePort, &QAction::triggered, this, Guard(this, &P::DeletePort2VLANEntry1Click));
    connect(Button_CheckAll_Sw_Ports2VLANs, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_Sw_Ports2VLANsClick));
    connect(Button_UncheckAll_Sw_Ports2VLANs, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_Sw_Ports2VLANsClick));
}

QVector<Checked<VLANRow>> SwitchVLANsPanel::VLANRows() const {
    return LV_Sw_VLANs->Rows<VLANRow>();
}

QVector<Checked<Port2VLANRow>> SwitchVLANsPanel::Port2VLANRows() const {
    // Rows come with their check state, unchecked ones included, so a caller has to filter them
    // itself.
    return LV_Sw_Ports2VLANs->Rows<Port2VLANRow>();
}

void SwitchVLANsPanel::LE_VLAN_NumberChange() {
    // One condition serves both edits, so the name's change handler simply calls this one. Any
    // text counts as filled in; the number is not tested for being a number.
    Button_AddVLAN->setEnabled(!LE_VLAN_Number->text().isEmpty() &&
                               !LE_VLAN_Name->text().isEmpty());
}

void SwitchVLANsPanel::LE_VLAN_NameChange() {
    LE_VLAN_NumberChange();
}

void SwitchVLANsPanel::LE_VLAN_NumberKeyDown(int key) {
    if (KeyDownNotifier::IsEnter(key))
        LE_VLAN_Name->setFocus();
}

void SwitchVLANsPanel::LE_VLAN_NameKeyDown(int key) {
    // Calling the click handler directly bypasses the button, so its enabled state is tested here.
    // Enter with an empty number or name therefore adds nothing.
    if (KeyDownNotifier::IsEnter(key) && Button_AddVLAN->isEnabled())
        Button_AddVLANClick();
}

void SwitchVLANsPanel::Button_AddVLANClick() {
    VLANNumber = LE_VLAN_Number->text();
    VLANName = LE_VLAN_Name->text();
    // Inserting the row emits rowsInserted, which leads to LV_Sw_VLANsChange, so the combo needs
    // no update here. The edits keep their text, ready to be changed for the next VLAN.
    LV_Sw_VLANs->AddRow(VLANRow{VLANNumber, VLANName}.cells());
}

void SwitchVLANsPanel::LV_Sw_VLANsChange() {
    // While a Check All or Uncheck All is running, the refresh is put off to its end. With 50 rows
    // turned, the combo is then rebuilt once instead of once for each row.
    if (VLANChoiceRefresh.Postpone())
        return;
    // An empty list leaves the combo as it is; emptying it after a deletion is the work of the
    // RowDeleted connection.
    if (LV_Sw_VLANs->RowCount() == 0)
        return;
    FillVLANChoice();
}

void SwitchVLANsPanel::FillVLANChoice() {
    // The combo is rebuilt from nothing, so an earlier choice is lost and the first entry becomes
    // current. With 10 checked, 20 unchecked and 30 checked it offers 10 and 30, with 10 chosen.
    CB_Sw_SelectVLAN->clear();
    for (const Checked<VLANRow>& row : VLANRows())
        if (row.checked)
            CB_Sw_SelectVLAN->addItem(row.row.number);
    // With no checked row the index is -1, which the port handler reads as no VLAN.
    CB_Sw_SelectVLAN->setCurrentIndex(CB_Sw_SelectVLAN->count() > 0 ? 0 : -1);
}

void SwitchVLANsPanel::Button_CheckAll_Sw_VLANsClick() {
    // The first function turns the boxes, the second is the refresh that follows. Calling CheckAll
    // outside Run would rebuild the combo for every box that changes.
    VLANChoiceRefresh.Run([this] { LV_Sw_VLANs->CheckAll(); }, [this] { LV_Sw_VLANsChange(); });
}

void SwitchVLANsPanel::Button_UncheckAll_Sw_VLANsClick() {
    VLANChoiceRefresh.Run([this] { LV_Sw_VLANs->UncheckAll(); }, [this] { LV_Sw_VLANsChange(); });
}

void SwitchVLANsPanel::CB_Sw_SelectInterfaceChange() {
    // Runs when the user picks a port, and is also called by the add handler, because a selection
    // made from code does not emit activated.
    Port2VLANInterface = ChosenPort(CB_Sw_SelectInterface);
    if (!Port2VLANInterface.isEmpty())
        Button_AddPorts2VLANs->setEnabled(true);
}

void SwitchVLANsPanel::Button_AddPorts2VLANsClick() {
    // The combo's current port wins; the remembered one is used when the combo gives none.
    if (const QString chosen = ChosenPort(CB_Sw_SelectInterface); !chosen.isEmpty())
        Port2VLANInterface = chosen;
    // Overwrites the number left by the VLAN editor, which does no harm there because
    // Button_AddVLANClick reads its edit again. With no VLAN chosen, the row's VLAN cell is empty.
    VLANNumber = CB_Sw_SelectVLAN->currentIndex() < 0 ? QString() : CB_Sw_SelectVLAN->currentText();
    LV_Sw_Ports2VLANs->AddRow(Port2VLANRow{VLANNumber, Port2VLANInterface}.cells());
    // Comes after the row is written and before index 0 is selected, because it works on the
    // combo's current entry.
    TakeChosenPort(CB_Sw_SelectInterface);
    Port2VLANInterface.clear();
    Button_AddPorts2VLANs->setEnabled(false);
    if (CB_Sw_SelectInterface->count() > 0) {
        // The next port is offered at once, and the call below stores it and enables the button.
        // When no port is left, the button stays disabled.
        CB_Sw_SelectInterface->setCurrentIndex(0);
        CB_Sw_SelectInterfaceChange();
    }
}

void SwitchVLANsPanel::DeletePort2VLANEntry1Click() {
    const int row = LV_Sw_Ports2VLANs->SelectedRow();
    if (row < 0) {
        LV_Sw_Ports2VLANs->DeleteSelectedRow(); // its warning
        return;
    }
    // Read while the row still exists; once it is deleted, the index no longer leads to this port.
    const QString port = Port2VLANRow::fromCells(LV_Sw_Ports2VLANs->RowCells(row)).port;
    LV_Sw_Ports2VLANs->DeleteSelectedRow();
    GiveBackPort(CB_Sw_SelectInterface, port);
}

void SwitchVLANsPanel::Button_CheckAll_Sw_Ports2VLANsClick() {
    LV_Sw_Ports2VLANs->CheckAll();
}

void SwitchVLANsPanel::Button_UncheckAll_Sw_Ports2VLANsClick() {
    LV_Sw_Ports2VLANs->UncheckAll();
}
