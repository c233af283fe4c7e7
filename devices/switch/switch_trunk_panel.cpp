#include "devices/switch/switch_trunk_panel.h"

#include "devices/checked_list.h"
#include "devices/switch/port_combo.h"
#include "devices/switch/port_pool.h"
#include "platform/guard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

SwitchTrunkPanel::SwitchTrunkPanel(QWidget* parent) : QWidget(parent) {
    Label_Trunjk_SelectInterface =
        Named(new QLabel(QStringLiteral("Interface:"), this), "Label_Trunjk_SelectInterface");
    Label_Trunjk_SelectInterface->setGeometry(12, 10, 90, 24);
    CB_Trunk_Interfaces = Named(new QComboBox(this), "CB_Trunk_Interfaces");
    CB_Trunk_Interfaces->addItems(SwitchPortChoices());
    CB_Trunk_Interfaces->setGeometry(104, 10, 220, 24);

    Label_Trunjk_Encapsulation =
        Named(new QLabel(QStringLiteral("Encapsulation:"), this), "Label_Trunjk_Encapsulation");
    Label_Trunjk_Encapsulation->setGeometry(12, 40, 90, 24);
    CB_Trunk_Encapsulation = Named(new QComboBox(this), "CB_Trunk_Encapsulation");
    CB_Trunk_Encapsulation->addItems({QStringLiteral("ISL"), QStringLiteral("Dot1Q")});
    CB_Trunk_Encapsulation->setGeometry(104, 40, 100, 24);
    Button_AddTrunk =
        Named(new QPushButton(QStringLiteral("Add TRUNK >>"), this), "Button_AddTrunk");
    Button_AddTrunk->setGeometry(214, 40, 110, 24);

    Label_Trunk = Named(new QLabel(QStringLiteral("Trunk:"), this), "Label_Trunk");
    Label_Trunk->setGeometry(12, 72, 200, 18);
    LV_Trunk =
        new CheckedList(QStringLiteral("LV_Trunk"),
                        {QStringLiteral("Interface"), QStringLiteral("Encapsulation")}, this);
    LV_Trunk->SetColumnWidths({120});
    LV_Trunk->setGeometry(12, 92, 312, 298);
    LV_Trunk->SetDeleteItem(QStringLiteral("PM_Trunk"), QStringLiteral("DeleteTRUNKentry1"),
                            QStringLiteral("Delete TRUNK entry"),
                            QStringLiteral("You MUST select a TRUNK entry to delete it !"));
    Button_CheckAll_Switch_Trunk =
        Named(new QPushButton(QStringLiteral("Check All"), this), "Button_CheckAll_Switch_Trunk");
    Button_CheckAll_Switch_Trunk->setGeometry(334, 92, 92, 24);
    Button_UncheckAll_Switch_Trunk = Named(new QPushButton(QStringLiteral("Uncheck All"), this),
                                           "Button_UncheckAll_Switch_Trunk");
    Button_UncheckAll_Switch_Trunk->setGeometry(334, 122, 92, 24);

    using P = SwitchTrunkPanel;
    connect(CB_Trunk_Interfaces, &QComboBox::activated, this,
            Guard(this, &P::CB_Trunk_InterfacesChange));
    connect(Button_AddTrunk, &QPushButton::clicked, this, Guard(this, &P::Button_AddTrunkClick));
    // This Delete gives the port back as well.
    QAction* deleteTrunk = LV_Trunk->DeleteItem();
    disconnect(deleteTrunk, &QAction::triggered, LV_Trunk, nullptr);
    connect(deleteTrunk, &QAction::triggered, this, Guard(this, &P::DeleteTRUNKentry1Click));
    connect(Button_CheckAll_Switch_Trunk, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_Switch_TrunkClick));
    connect(Button_UncheckAll_Switch_Trunk, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_Switch_TrunkClick));
}

QVector<Checked<TrunkRow>> SwitchTrunkPanel::TrunkRows() const {
    return LV_Trunk->Rows<TrunkRow>();
}

void SwitchTrunkPanel::CB_Trunk_InterfacesChange() {
    TrunkInterface = ChosenPort(CB_Trunk_Interfaces);
    if (!TrunkInterface.isEmpty())
        Button_AddTrunk->setEnabled(true);
}

void SwitchTrunkPanel::Button_AddTrunkClick() {
    if (const QString chosen = ChosenPort(CB_Trunk_Interfaces); !chosen.isEmpty())
        TrunkInterface = chosen;
    TrunkEncapsulation = CB_Trunk_Encapsulation->currentText();
    LV_Trunk->AddRow(TrunkRow{TrunkInterface, TrunkEncapsulation}.cells());
    TakeChosenPort(CB_Trunk_Interfaces);
    TrunkInterface.clear();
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
