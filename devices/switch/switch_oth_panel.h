#pragma once
// The switch's Other Commands section: the fixed command menu CB_Sw_OTH_Commands and the list
// LV_Sw_OTH_Commands; the switch script reads its checked commands (CommandRows).

#include "devices/oth_commands_panel.h"

class SwitchOTHPanel : public OTHCommandsPanel {
    Q_OBJECT

public:
    explicit SwitchOTHPanel(QWidget* parent);

    void Button_AddSwOTHCommandClick();
    void Button_Sw_OTH_CheckAllClick();
    void Button_Sw_OTH_UncheckAllClick();

    QComboBox* CB_Sw_OTH_Commands;
    QPushButton* Button_AddSwOTHCommand;
    CheckedList* LV_Sw_OTH_Commands;
    QPushButton* Button_Sw_OTH_CheckAll;
    QPushButton* Button_Sw_OTH_UncheckAll;
};
