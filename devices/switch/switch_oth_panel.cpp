/*
 * Sets up the common commands panel for the switch. The base class receives the control names, the
 * caption and the menu items, and this class adds the switch's own fields and click handlers. The
 * fields are copies of the base's pointers, which are ready by then because a base is constructed
 * before the members of the derived class.
 */
#include "devices/switch/switch_oth_panel.h"

#include "devices/checked_list.h"
#include "devices/oth_commands.h"
#include "platform/guard.h"

#include <QPushButton>

SwitchOTHPanel::SwitchOTHPanel(QWidget* parent)
    : OTHCommandsPanel({"CB_Sw_OTH_Commands", QStringLiteral("OTH Switch commands:"),
                        "Button_AddSwOTHCommand", "LV_Sw_OTH_Commands", "PM_Switch_OTH",
                        "DeleteCommand2", "Button_Sw_OTH_CheckAll", "Button_Sw_OTH_UncheckAll"},
                       SwitchOTHCommandItems(), parent),
      CB_Sw_OTH_Commands(commands_), Button_AddSwOTHCommand(addButton_), LV_Sw_OTH_Commands(list_),
      Button_Sw_OTH_CheckAll(checkAll_), Button_Sw_OTH_UncheckAll(uncheckAll_) {
    using P = SwitchOTHPanel;
    // The buttons are connected here, so a click reaches the switch's own methods.
    connect(Button_AddSwOTHCommand, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddSwOTHCommandClick));
    connect(Button_Sw_OTH_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_Sw_OTH_CheckAllClick));
    connect(Button_Sw_OTH_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_Sw_OTH_UncheckAllClick));
}

void SwitchOTHPanel::Button_AddSwOTHCommandClick() {
    AddCommand();
}

void SwitchOTHPanel::Button_Sw_OTH_CheckAllClick() {
    LV_Sw_OTH_Commands->CheckAll();
}

void SwitchOTHPanel::Button_Sw_OTH_UncheckAllClick() {
    LV_Sw_OTH_Commands->UncheckAll();
}
