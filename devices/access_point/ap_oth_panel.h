#pragma once
// The access point's Other Commands section: the fixed command menu CB_AP_OTH_Commands and the
// list LV_AP_OTH; the access point script reads its checked commands (CommandRows).

#include "devices/oth_commands_panel.h"

class APOTHPanel : public OTHCommandsPanel {
    Q_OBJECT

public:
    explicit APOTHPanel(QWidget* parent);

    void Button_AddAPOTHCommandsClick();
    void Button_CheckAll_AP_OTHClick();
    void Button_UncheckAll_AP_OTHClick();

    QComboBox* CB_AP_OTH_Commands;
    QPushButton* Button_AddAPOTHCommands;
    CheckedList* LV_AP_OTH;
    QPushButton* Button_CheckAll_AP_OTH;
    QPushButton* Button_UncheckAll_AP_OTH;
};
