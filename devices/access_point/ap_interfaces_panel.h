#pragma once
// The access point's Interfaces section: its hostname, and the editor of one radio interface
// (radio, antenna and direction, transmit power, and a channel by number, by centre frequency
// or least-congested) whose domain, power and channel lists come from the regulatory table of
// the radio chosen. Rows are added unchecked to the list; only checked rows reach the script.

#include "devices/access_point/ap_interface_row.h"
#include "devices/checked_row.h"

#include <QVector>
#include <QWidget>
#include <optional>

class CheckedList;
class HostnameControls;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class APInterfacesPanel : public QWidget {
    Q_OBJECT

public:
    explicit APInterfacesPanel(QWidget* parent);

    std::optional<QString> Hostname() const;
    QVector<Checked<APInterfaceRow>> InterfaceRows() const;

    // Rebuilds the domain and power lists for a radio text, sets the channel label and controls
    // for the mode, keeps the domain where the radio offers it and fills the channel list.
    void ApplyRadioInterface(QString Radio, const QString& ChannelMode, const QString& Domain);
    // Refills the channel list from the table and selects its first item; a domain of the
    // other radio only selects "America" and fills America's list instead.
    void FillChannelList(QString Radio, const QString& ChannelMode, const QString& Domain);
    // The domain and channel labels and combos, shown and enabled or hidden and disabled.
    void ShowChannelControls(bool Show);
    void SetChannelControls(quint8 Flag);

    void LE_Hostname_APChange();
    void CB_Dot11_InterfaceChange();
    void CB_ChannelChange();
    void CB_TypeChange();
    void Button_AddAPInterfaceClick();
    void Button_AP_Interfaces_CheckAllClick();
    void Button_AP_Interfaces_UncheckAllClick();

    HostnameControls* Hostname_AP;
    LabeledEdit* LE_Hostname_AP;
    QCheckBox* CB_AP_Enable;
    QLabel* Label_AP_Interface;
    QComboBox* CB_Dot11_Interface;
    QLabel* Label_AP_Antenna;
    QComboBox* CB_Antenna;
    QLabel* Label_AP_Direction;
    QComboBox* CB_Direction;
    QLabel* Label_AP_Power;
    QComboBox* CB_Power;
    QLabel* Label_AP_Channel;
    QComboBox* CB_Channel;
    QLabel* Label_AP_Type;
    QComboBox* CB_Type;
    QLabel* Label_AP_Number;
    QComboBox* CB_Number;
    QPushButton* Button_AddAPInterface;
    QLabel* Label_Interfaces;
    CheckedList* LV_AP_Interfaces;
    QPushButton* Button_AP_Interfaces_CheckAll;
    QPushButton* Button_AP_Interfaces_UncheckAll;
    QLabel* Image_AP;

    // The radio, channel mode and domain of the handler at work, and the row being added.
    QString APRadio = QStringLiteral("0");
    QString APChannelMode = QStringLiteral("number");
    QString APDomain;
    QString APAntenna;
    QString APDirection;
    QString APChannel;
};
