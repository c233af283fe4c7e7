#pragma once
// The access point's Authentication section: the authentication mode of an SSID with a
// MAC-address list and an EAP list. For "network-eap" the labels of the two list edits are
// swapped; the edits, their texts and the row's cells keep their order. The SSID choices come
// from the SSID section's checked rows (SetSSIDChoices).

#include "devices/access_point/ap_authentication_row.h"
#include "devices/checked_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class LabeledEdit;
class QComboBox;
class QLabel;
class QPushButton;

class APAuthenticationPanel : public QWidget {
    Q_OBJECT

public:
    explicit APAuthenticationPanel(QWidget* parent);

    QVector<Checked<APAuthenticationRow>> AuthenticationRows() const;

    // The SSID section's choices after a change of its list: the choice combo offers them, its
    // first selected, and "Add Authentication >>" is enabled while there is one.
    void SetSSIDChoices(const QStringList& choices, bool anyRow);

    void CB_AP_AuthenticationChange();
    void Button_AddAuthenticationClick();
    void LE_AP_MACListKeyDown(int Key);
    void Button_CheckAll_AutheClick();
    void Button_UncheckAll_AutheClick();

    QLabel* Label_AP_Authe_Interfaces;
    QComboBox* CB_AP_Authe_Interfaces;
    QLabel* Label_AP_Authentication;
    QComboBox* CB_AP_Authentication;
    LabeledEdit* LE_AP_MACList;
    LabeledEdit* LE_AP_EAPList;
    QPushButton* Button_AddAuthentication;
    QLabel* Label_AP_Authe_List;
    CheckedList* LV_AP_Authe_Interfaces;
    QPushButton* Button_CheckAll_Authe;
    QPushButton* Button_UncheckAll_Authe;

    // The row being added.
    QString APAuthentication;
    QString APMACList;
    QString APEAPList;
};
