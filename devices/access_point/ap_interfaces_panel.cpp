/*
 * Keeps a set of dependent combos in step and turns their values into interface rows. Radio,
 * channel mode and domain are the inputs: their handlers store the choices in members and pass
 * them to ApplyRadioInterface, which refills domains and powers, shows or hides the channel
 * controls and ends in FillChannelList. A change of domain goes to FillChannelList directly.
 * Adding a row reads the combos again except for the channel mode, which comes from APChannelMode,
 * so that member must be set before a row is added.
 */
#include "devices/access_point/ap_interfaces_panel.h"

#include "devices/access_point/access_point_picture.h"
#include "devices/access_point/ap_radio.h"
#include "devices/access_point/regulatory_table.h"
#include "devices/checked_list.h"
#include "devices/hostname_controls.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/show_and_enable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

APInterfacesPanel::APInterfacesPanel(QWidget* parent) : QWidget(parent) {
    resize(684, 400);
    // The edit and the enable box are made by Hostname_AP; the two pointers taken from it below
    // are shortcuts to its controls.
    Hostname_AP = new HostnameControls(QStringLiteral("LE_Hostname_AP"),
                                       QStringLiteral("CB_AP_Enable"), this);
    Hostname_AP->setGeometry(12, 10, 330, 24);
    LE_Hostname_AP = Hostname_AP->Edit();
    CB_AP_Enable = Hostname_AP->EnableBox();

    // Power, type and number lists start out as those of radio 0, in number mode, for America.
    // They have to agree with the radio and channel mode that are selected first.
    const QString radio0 = QStringLiteral("0");
    Label_AP_Interface =
        Label(QStringLiteral("Interface:"), "Label_AP_Interface", {12, 46, 80, 24}, this);
    CB_Dot11_Interface = Combo("CB_Dot11_Interface", APRadioItems(), {94, 46, 172, 24}, this);
    Label_AP_Antenna =
        Label(QStringLiteral("Antenna:"), "Label_AP_Antenna", {276, 46, 60, 24}, this);
    CB_Antenna = Combo("CB_Antenna", {QStringLiteral("receive"), QStringLiteral("transmit")},
                       {338, 46, 90, 24}, this);
    Label_AP_Direction =
        Label(QStringLiteral("Direction:"), "Label_AP_Direction", {440, 46, 66, 24}, this);
    CB_Direction =
        Combo("CB_Direction",
              {QStringLiteral("diversity"), QStringLiteral("left"), QStringLiteral("right")},
              {508, 46, 90, 24}, this);

    Label_AP_Power = Label(QStringLiteral("Power (mW):"), "Label_AP_Power", {12, 78, 80, 24}, this);
    CB_Power = Combo("CB_Power", RadioPowerLevels(radio0), {94, 78, 70, 24}, this);
    Label_AP_Channel =
        Label(QStringLiteral("Channel:"), "Label_AP_Channel", {276, 78, 60, 24}, this);
    CB_Channel = Combo("CB_Channel", ChannelModeItems(), {338, 78, 130, 24}, this);

    Label_AP_Type = Label(QStringLiteral("Type:"), "Label_AP_Type", {12, 110, 80, 24}, this);
    CB_Type = Combo("CB_Type", RadioDomains(radio0), {94, 110, 110, 24}, this);
    Label_AP_Number = Label(QStringLiteral("Number:"), "Label_AP_Number", {276, 110, 64, 24}, this);
    // ChannelItems returns an optional that is dereferenced unchecked here, so the regulatory
    // table must keep channel numbers for radio 0 in America.
    CB_Number = Combo("CB_Number",
                      *ChannelItems(radio0, QStringLiteral("number"), QStringLiteral("America")),
                      {342, 110, 80, 24}, this);
    Button_AddAPInterface = Button(QStringLiteral("Add Interface >>"), "Button_AddAPInterface",
                                   {498, 110, 150, 24}, this);

    Label_Interfaces =
        Label(QStringLiteral("Interfaces:"), "Label_Interfaces", {12, 144, 100, 18}, this);
    LV_AP_Interfaces = new CheckedList(QStringLiteral("LV_AP_Interfaces"),
                                       {QStringLiteral("Interface"), QStringLiteral("Antenna"),
                                        QStringLiteral("Direction"), QStringLiteral("Power"),
                                        QStringLiteral("Channel"), QStringLiteral("Number")},
                                       this);
    LV_AP_Interfaces->SetColumnWidths({64, 70, 70, 56, 110});
    LV_AP_Interfaces->setGeometry(12, 164, 560, 228);
    LV_AP_Interfaces->SetDeleteItem(QStringLiteral("PM_AP_Interfaces"),
                                    QStringLiteral("DeleteInterfaceEntry1"),
                                    QStringLiteral("Delete Interface Entry"),
                                    QStringLiteral("You MUST select an entry to delete it !"));
    Button_AP_Interfaces_CheckAll = Button(
        QStringLiteral("Check All"), "Button_AP_Interfaces_CheckAll", {580, 164, 96, 24}, this);
    Button_AP_Interfaces_UncheckAll = Button(
        QStringLiteral("Uncheck All"), "Button_AP_Interfaces_UncheckAll", {580, 194, 96, 24}, this);

    Image_AP = Named(new QLabel(this), "Image_AP");
    Image_AP->setToolTip(QStringLiteral("Access Point 1200"));
    Image_AP->setPixmap(AccessPointPicture(QSize(92, 92)));
    Image_AP->setGeometry(582, 296, 92, 92);

    using P = APInterfacesPanel;
    connect(LE_Hostname_AP, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_Hostname_APChange));
    connect(CB_Dot11_Interface, &QComboBox::activated, this,
            Guard(this, &P::CB_Dot11_InterfaceChange));
    // Setting CB_Channel from code does not send activated. APChannelMode then keeps its old value
    // until CB_ChannelChange or CB_Dot11_InterfaceChange is run.
    connect(CB_Channel, &QComboBox::activated, this, Guard(this, &P::CB_ChannelChange));
    connect(CB_Type, &QComboBox::activated, this, Guard(this, &P::CB_TypeChange));
    connect(Button_AddAPInterface, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddAPInterfaceClick));
    connect(Button_AP_Interfaces_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Interfaces_CheckAllClick));
    connect(Button_AP_Interfaces_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Interfaces_UncheckAllClick));
}

std::optional<QString> APInterfacesPanel::Hostname() const {
    return Hostname_AP->Hostname();
}

QVector<Checked<APInterfaceRow>> APInterfacesPanel::InterfaceRows() const {
    return LV_AP_Interfaces->Rows<APInterfaceRow>();
}

void APInterfacesPanel::LE_Hostname_APChange() {
    Hostname_AP->FollowEdit();
}

// The previous domain stays where the new radio offers it (ApplyRadioInterface keeps it);
// otherwise America, whose channels the list then shows.
void APInterfacesPanel::CB_Dot11_InterfaceChange() {
    // All three choices are read before the call because ApplyRadioInterface refills CB_Type; read
    // afterwards, the domain could be one from the new list. APRadio holds the combo's full text
    // here, which ApplyRadioInterface needs to recognise the radio.
    APRadio = CB_Dot11_Interface->currentText();
    APChannelMode = CB_Channel->currentText();
    APDomain = CB_Type->currentText();
    ApplyRadioInterface(APRadio, APChannelMode, APDomain);
}

// Takes the full path because the mode also decides whether the type and number controls are
// shown. The domain and power lists are refilled on the way, hence the domain is read first.
void APInterfacesPanel::CB_ChannelChange() {
    APChannelMode = CB_Channel->currentText();
    APRadio = CB_Dot11_Interface->currentText();
    APDomain = CB_Type->currentText();
    ApplyRadioInterface(APRadio, APChannelMode, APDomain);
}

// Only the channels depend on the domain, so the type and power lists are left alone. The mode
// comes from the member, not from CB_Channel.
void APInterfacesPanel::CB_TypeChange() {
    APDomain = CB_Type->currentText();
    APRadio = CB_Dot11_Interface->currentText();
    FillChannelList(APRadio, APChannelMode, APDomain);
}

void APInterfacesPanel::ApplyRadioInterface(QString Radio, const QString& ChannelMode,
                                            const QString& Domain) {
    const QStringList radios = APRadioItems();
    // Only the combo's full texts cause a refill. Radio is then reduced to its digit, the form the
    // tables are asked with.
    if (Radio == radios.at(0) || Radio == radios.at(1)) {
        Radio = RadioDigit(Radio);
        ReplaceItems(CB_Type, RadioDomains(Radio));
        ReplaceItems(CB_Power, RadioPowerLevels(Radio));
    }
    if (ChannelMode == QLatin1String("number")) {
        Label_AP_Number->setText(QStringLiteral("Number:"));
        SetChannelControls(1);
    } else if (ChannelMode == QLatin1String("frequency")) {
        Label_AP_Number->setText(QStringLiteral("Frequency:"));
        SetChannelControls(1);
    } else if (ChannelMode == QLatin1String("least-congested")) {
        // With no channel to pick, the type and number controls go away; their contents stay.
        SetChannelControls(0);
    }
    // The refill may have lost the selection, so the domain is looked up again by its text. This
    // comes before FillChannelList, which may move the selection to the first domain and must have
    // the last word.
    const int domain = CB_Type->findText(Domain);
    if (domain >= 0)
        CB_Type->setCurrentIndex(domain);
    FillChannelList(Radio, ChannelMode, Domain);
}

// ApplyRadioInterface may hand over a digit and CB_TypeChange the combo's full text, so RadioDigit
// has to accept both.
void APInterfacesPanel::FillChannelList(QString Radio, const QString& ChannelMode,
                                        const QString& Domain) {
    Radio = RadioDigit(Radio);
    if (ChannelMode == QLatin1String("number") || ChannelMode == QLatin1String("frequency")) {
        if (const auto items = ChannelItems(Radio, ChannelMode, Domain)) {
            CB_Number->clear();
            CB_Number->addItems(*items);
        } else if (DomainOfOtherRadioOnly(Radio, Domain)) {
            // The domain exists only for the other radio. The type combo goes to its first entry,
            // which has to be America to match the channels filled in by the inner call. That call
            // finds a list as long as America has channels for this radio, so the recursion ends
            // there, and returning keeps its selection.
            CB_Type->setCurrentIndex(0);
            FillChannelList(Radio, ChannelMode, QStringLiteral("America"));
            return;
        }
    }
    // Reached with new items, or with the old ones when the mode is "least-congested" or no list
    // was found. An empty combo gets -1, meaning no selection.
    CB_Number->setCurrentIndex(CB_Number->count() > 0 ? 0 : -1);
}

// The captions are switched together with their combos, so no label is left without its control.
void APInterfacesPanel::ShowChannelControls(bool Show) {
    ShowAndEnable({Label_AP_Type, CB_Type, Label_AP_Number, CB_Number}, Show);
}

// Any value but 0 shows the controls.
void APInterfacesPanel::SetChannelControls(quint8 Flag) {
    ShowChannelControls(Flag != 0);
}

// APRadio becomes a digit here, while the change handlers leave the full text in it; each handler
// therefore reads the combo again before using it. A row could be "0", "receive", "left", a power,
// "number" and a channel.
void APInterfacesPanel::Button_AddAPInterfaceClick() {
    APAntenna = CB_Antenna->currentText();
    APDirection = CB_Direction->currentText();
    APChannel = CB_Number->currentText();
    const QString power = CB_Power->currentText();
    APRadio = RadioDigit(CB_Dot11_Interface->currentText());
    const APInterfaceRow row{APRadio, APAntenna, APDirection, power, APChannelMode, APChannel};
    LV_AP_Interfaces->AddRow(row.cells());
}

void APInterfacesPanel::Button_AP_Interfaces_CheckAllClick() {
    LV_AP_Interfaces->CheckAll();
}

void APInterfacesPanel::Button_AP_Interfaces_UncheckAllClick() {
    LV_AP_Interfaces->UncheckAll();
}
