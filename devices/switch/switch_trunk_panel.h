#pragma once
// The switch's TRUNK section: a port taken from the trunk pool with its encapsulation, and the
// checked list of trunks; deleting a trunk row gives its port back to the pool.

#include "devices/checked_row.h"
#include "devices/switch/trunk_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class QComboBox;
class QLabel;
class QPushButton;

class SwitchTrunkPanel : public QWidget {
    Q_OBJECT

public:
    explicit SwitchTrunkPanel(QWidget* parent);

    QVector<Checked<TrunkRow>> TrunkRows() const;

    void CB_Trunk_InterfacesChange();
    void Button_AddTrunkClick();
    void DeleteTRUNKentry1Click();
    void Button_CheckAll_Switch_TrunkClick();
    void Button_UncheckAll_Switch_TrunkClick();

    QLabel* Label_Trunjk_SelectInterface;
    QComboBox* CB_Trunk_Interfaces;
    QLabel* Label_Trunjk_Encapsulation;
    QComboBox* CB_Trunk_Encapsulation;
    QPushButton* Button_AddTrunk;
    QLabel* Label_Trunk;
    CheckedList* LV_Trunk;
    QPushButton* Button_CheckAll_Switch_Trunk;
    QPushButton* Button_UncheckAll_Switch_Trunk;

    // The trunk row being added.
    QString TrunkInterface;
    QString TrunkEncapsulation;
};
