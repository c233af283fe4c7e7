#include "devices/router/router_oth_panel.h"

#include "devices/checked_list.h"
#include "devices/oth_commands.h"
#include "platform/guard.h"

#include <QPushButton>

RouterOTHPanel::RouterOTHPanel(QWidget* parent)
    : OTHCommandsPanel({"CB_OTH_Commands", QStringLiteral("OTH commands:"), "Button_AddOTHCommand",
                        "LV_OTH_Commands", "PM_Router_OTH", "DeleteCommand1", "Button_OTH_CheckAll",
                        "Button_OTH_UncheckAll"},
                       RouterOTHCommandItems(), parent),
      CB_OTH_Commands(commands_), Button_AddOTHCommand(addButton_), LV_OTH_Commands(list_),
      Button_OTH_CheckAll(checkAll_), Button_OTH_UncheckAll(uncheckAll_) {
    using P = RouterOTHPanel;
    connect(Button_AddOTHCommand, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddOTHCommandClick));
    connect(Button_OTH_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_OTH_CheckAllClick));
    connect(Button_OTH_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_OTH_UncheckAllClick));
}

void RouterOTHPanel::Button_AddOTHCommandClick() {
    AddCommand();
}

void RouterOTHPanel::Button_OTH_CheckAllClick() {
    LV_OTH_Commands->CheckAll();
}

void RouterOTHPanel::Button_OTH_UncheckAllClick() {
    LV_OTH_Commands->UncheckAll();
}
