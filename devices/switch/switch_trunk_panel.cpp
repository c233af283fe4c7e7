/*
 * Builds the trunk editor and moves ports between a combo and a checked list. Adding a row takes
 * the chosen port out of the combo, and deleting the row gives it back, so the two stay in step as
 * long as both go through the handlers here. TrunkInterface carries the port from a user's choice
 * to the add handler, which empties it again once the row is in the list.
 */
#include "devices/switch/switch_trunk_panel.h"

#include "devices/checked_list.h"
#include "devices/switch/port_combo.h"
#include "devices/switch/port_pool.h"
#include "platform/guard.h"
#include "platform/panel_parts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace parts;

SwitchTrunkPanel::SwitchTrunkPanel(QWidget* parent) : QWidget(parent) {
    Label_Trunjk_SelectInterface =
        Label(QStringLiteral("Interface:"), "Label_Trunjk_SelectInterface", {12, 10, 90, 24}, this);
    CB_Trunk_Interfaces =
        Combo("CB_Trunk_Interfaces", SwitchPortChoices(), {104, 10, 220, 24}, this);

    Label_Trunjk_Encapsulation = Label(QStringLiteral("Encapsulation:"),
                                       "Label_Trunjk_Encapsulation", {12, 40, 90, 24}, this);
    CB_Trunk_Encapsulation =
        Combo("CB_Trunk_Encapsulation", {QStringLiteral("ISL"), QStringLiteral("Dot1Q")},
              {104, 40, 100, 24}, this);
    Button_AddTrunk =
        Button(QStringLiteral("Add TRUNK >>"), "Button_AddTrunk", {214, 40, 110, 24}, this);

    Label_Trunk = Label(QStringLiteral("Trunk:"), "Label_Trunk", {12, 72, 200, 18}, this);
    LV_Trunk =
        new CheckedList(QStringLiteral("LV_Trunk"),
                        {QStringLiteral("Interface"), QStringLiteral("Encapsulation")}, this);
    LV_Trunk->SetColumnWidths({120});
    LV_Trunk->setGeometry(12, 92, 312, 298);
    LV_Trunk->SetDeleteItem(QStringLiteral("PM_Trunk"), QStringLiteral("DeleteTRUNKentry1"),
                            QStringLiteral("Delete TRUNK entry"),
                            QStringLiteral("You MUST select a TRUNK entry to delete it !"));
    Button_CheckAll_Switch_Trunk = Button(QStringLiteral("Check All"),
                                          "Button_CheckAll_Switch_Trunk", {334, 92, 92, 24}, this);
    Button_UncheckAll_Switch_Trunk = Button(
        QStringLiteral("Uncheck All"), "Button_UncheckAll_Switch_Trunk", {334, 122, 92, 24}, this);

    using P = SwitchTrunkPanel;
    connect(CB_Trunk_Interfaces, &QComboBox::activated, this,
            Guard(this, &P::CB_Trunk_InterfacesChange));
    connect(Button_AddTrunk, &QPushButton::clicked, this, Guard(this, &P::Button_AddTrunkClick));
    // This Delete gives the port back as well.
    QAction* deleteTrunk = LV_Trunk->DeleteItem();
    // The list's own handler is cut off the action so that one handler is left. Slots run in the
    // order they were connected, so the list would otherwise delete the row before its port could
    // be read, and the panel's handler would then act on whatever is selected next.
    disconnect(deleteTrunk, &QAction::triggered, LV_Trunk, nullptr);
    connect(deleteTrunk, &QAction::triggered, this, Guard(this, &P::DeleteTRUNKentry1Click));
    connect(Button_CheckAll_Switch_Trunk, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_Switch_TrunkClick));
    connect(Button_UncheckAll_Switch_Trunk, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_Switch_TrunkClick));
}

QVector<Checked<TrunkRow>> SwitchTrunkPanel::TrunkRows() const {
    // Unchecked rows are included too, each with its check state; the script leaves them out
    // later.
    return LV_Trunk->Rows<TrunkRow>();
}

void SwitchTrunkPanel::CB_Trunk_InterfacesChange() {
    TrunkInterface = ChosenPort(CB_Trunk_Interfaces);
    if (!TrunkInterface.isEmpty())
        Button_AddTrunk->setEnabled(true);
}

void SwitchTrunkPanel::Button_AddTrunkClick() {
    // The combo is read again because the previous add selected the next port from code, which
    // does not emit activated, so TrunkInterface can still be empty here.
    if (const QString chosen = ChosenPort(CB_Trunk_Interfaces); !chosen.isEmpty())
        TrunkInterface = chosen;
    TrunkEncapsulation = CB_Trunk_Encapsulation->currentText();
    LV_Trunk->AddRow(TrunkRow{TrunkInterface, TrunkEncapsulation}.cells());
    // Must follow AddRow and precede the new selection below: it takes the port that is current in
    // the combo, which has to be the one just written to the row.
    TakeChosenPort(CB_Trunk_Interfaces);
    TrunkInterface.clear();
    // Stays disabled when the last port has been taken; the block below turns it on again when
    // another port is there to offer.
    Button_AddTrunk->setEnabled(false);
    if (CB_Trunk_Interfaces->count() > 0) {
        CB_Trunk_Interfaces->setCurrentIndex(0);
        Button_AddTrunk->setEnabled(!CB_Trunk_Interfaces->currentText().isEmpty());
    }
}

void SwitchTrunkPanel::DeleteTRUNKentry1Click() {
    const int row = LV_Trunk->SelectedRow();
    if (row < 0) {
        LV_Trunk->DeleteSelectedRow(); // its warning
        return;
    }
    // The port is read before the deletion, since afterwards the same index means the next row or
    // none at all.
    const QString port = TrunkRow::fromCells(LV_Trunk->RowCells(row)).port;
    LV_Trunk->DeleteSelectedRow();
    GiveBackPort(CB_Trunk_Interfaces, port);
    CB_Trunk_Interfaces->setCurrentIndex(0);
}

void SwitchTrunkPanel::Button_CheckAll_Switch_TrunkClick() {
    LV_Trunk->CheckAll();
}

void SwitchTrunkPanel::Button_UncheckAll_Switch_TrunkClick() {
    LV_Trunk->UncheckAll();
}
