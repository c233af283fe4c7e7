#pragma once
// The access point's Encryption section under one radio choice: how often a VLAN's broadcast
// key changes, and the WEP keys of a VLAN (slot, size, key, transmit key). The VLAN choices
// are the VLANs of the SSID section's checked SSID-VLAN rows on the radio chosen, refilled when
// the section is shown and when its radio changes. The key edit shows its text masked except
// while it is being edited.

#include "devices/access_point/broadcast_key_row.h"
#include "devices/access_point/encryption_key_row.h"
#include "devices/checked_row.h"

#include <QVector>
#include <QWidget>

class APSSIDPanel;
class CheckedList;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TypedLimitValidator;

class APEncryptionPanel : public QWidget {
    Q_OBJECT

public:
    // ssid: the section whose SSID-VLAN rows give the VLAN choices.
    APEncryptionPanel(APSSIDPanel* ssid, QWidget* parent);

    QVector<Checked<BroadcastKeyRow>> BroadcastKeyRows() const;
    QVector<Checked<EncryptionKeyRow>> EncryptionKeyRows() const;

    // Refills both VLAN combos with the VLANs of the radio's checked SSID-VLAN rows.
    void FillEncryptionVLANs(const QString& Radio);

    // Also the set-up the section tab bar runs each time it shows this section.
    void CB_AP_Encryption_InterfaceChange();
    void Button_AddSecondsClick();
    void LE_AP_Encryption_ChangeKeyDown(int Key);
    void CB_AP_Encryption_SizeChange();
    void CB_AP_Encryption_TransmitKeyClick();
    void Button_AddEncryptionKeyClick();
    void Button_AP_Encryption_CheckAllClick();
    void Button_AP_Encryption_UncheckAllClick();
    void Button_AP_Encryption_CheckAll2Click();
    void Button_AP_Encryption_UncheckAll2Click();

    // The most characters the key edit takes from the keyboard or a paste.
    int KeyLimit() const;

    QLabel* Label_AP_Encryption_Interface;
    QComboBox* CB_AP_Encryption_Interface;
    QGroupBox* GB_AP_BroadcastKey;
    QLabel* Label_AP_Encryption_VLAN;
    QComboBox* CB_AP_Encryption_VLAN;
    LabeledEdit* LE_AP_Encryption_Change;
    QPushButton* Button_AddSeconds;
    QLabel* Label_AP_BroadcastKey;
    CheckedList* LV_AP_BroadcastKey;
    QPushButton* Button_AP_Encryption_CheckAll;
    QPushButton* Button_AP_Encryption_UncheckAll;
    QGroupBox* GB_AP_Encryption;
    QLabel* Label_AP_Encryption_VLAN2;
    QComboBox* CB_AP_Encryption_VLAN2;
    QLabel* Label_AP_Encryption_Key;
    QComboBox* CB_AP_Encryption_Key;
    QLabel* Label_AP_Encryption_Size;
    QComboBox* CB_AP_Encryption_Size;
    LabeledEdit* LE_AP_Encryption_EncryptionKey;
    QCheckBox* CB_AP_Encryption_TransmitKey;
    QPushButton* Button_AddEncryptionKey;
    QLabel* Label_AP_Encryption;
    CheckedList* LV_AP_Encryption;
    QPushButton* Button_AP_Encryption_CheckAll2;
    QPushButton* Button_AP_Encryption_UncheckAll2;

    // The radio of the handler at work and the row being added.
    QString APRadio;
    QString APEncryptionVLAN;
    QString APKeyChangeSeconds;
    QString APKeySlot;
    QString APKeySize;
    QString APEncryptionKey;
    bool APTransmitKey = false;

private:
    APSSIDPanel* ssid_;
    TypedLimitValidator* keyLimit_;
};
