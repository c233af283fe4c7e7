#pragma once
// The fixed menus of show and copy commands that each device's Other Commands section offers.
// An item is the command row's whole text: the blanks and the comment after "#" go into the
// script as they stand.

#include <QStringList>

// CB_OTH_Commands of the router.
QStringList RouterOTHCommandItems();
// CB_Sw_OTH_Commands of the switch.
QStringList SwitchOTHCommandItems();
// CB_AP_OTH_Commands of the access point.
QStringList APOTHCommandItems();
