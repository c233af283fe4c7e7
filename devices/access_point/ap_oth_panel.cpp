/*
 * Binds the general command panel to the access point: the base class gets the widget names and
 * the command items, while this class gives the base's widgets their access point names and routes
 * the three button clicks to its own handlers.
 */
#include "devices/access_point/ap_oth_panel.h"

#include "devices/checked_list.h"
#include "devices/oth_commands.h"
#include "platform/guard.h"

#include <QPushButton>

// The widget members are copies of the base's pointers, which are already set here because a base
// class is constructed before the members of the derived one.
APOTHPanel::APOTHPanel(QWidget* parent)
    : OTHCommandsPanel({"CB_AP_OTH_Commands", QStringLiteral("OTH commands:"),
                        "Button_AddAPOTHCommands", "LV_AP_OTH", "PM_AP_OTH", "DeleteCommand3",
                        "Button_CheckAll_AP_OTH", "Button_UncheckAll_AP_OTH"},
                       APOTHCommandItems(), parent),
      CB_AP_OTH_Commands(commands_), Button_AddAPOTHCommands(addButton_), LV_AP_OTH(list_),
      Button_CheckAll_AP_OTH(checkAll_), Button_UncheckAll_AP_OTH(uncheckAll_) {
    using P = APOTHPanel;
    connect(Button_AddAPOTHCommands, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddAPOTHCommandsClick));
    connect(Button_CheckAll_AP_OTH, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_AP_OTHClick));
    connect(Button_UncheckAll_AP_OTH, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_AP_OTHClick));
}

void APOTHPanel::Button_AddAPOTHCommandsClick() {
    AddCommand();
}

void APOTHPanel::Button_CheckAll_AP_OTHClick() {
    LV_AP_OTH->CheckAll();
}

void APOTHPanel::Button_UncheckAll_AP_OTHClick() {
    LV_AP_OTH->UncheckAll();
}
