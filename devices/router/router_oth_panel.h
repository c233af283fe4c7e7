#pragma once
// The router's Other Commands section: the fixed command menu CB_OTH_Commands and the list
// LV_OTH_Commands; the router script writes its checked commands last, after the final "exit"
// (CommandRows).

#include "devices/oth_commands_panel.h"

class RouterOTHPanel : public OTHCommandsPanel {
    Q_OBJECT

public:
    explicit RouterOTHPanel(QWidget* parent);

    void Button_AddOTHCommandClick();
    void Button_OTH_CheckAllClick();
    void Button_OTH_UncheckAllClick();

    QComboBox* CB_OTH_Commands;
    QPushButton* Button_AddOTHCommand;
    CheckedList* LV_OTH_Commands;
    QPushButton* Button_OTH_CheckAll;
    QPushButton* Button_OTH_UncheckAll;
};
