/*
 * Builds two separate lists, broadcast key intervals and encryption keys, under one shared radio
 * choice. Changing the radio refills both VLAN combos from the SSID panel's rows; each add handler
 * then reads the radio, its own group's VLAN combo and its other editors, and appends a row. The
 * refill has to run again after those SSID rows change, since the combos keep a copy. The key size
 * steers only the typing limit and the caption. The transmit flag is the one setting an add takes
 * from a member instead of its control.
 */
#include "devices/access_point/ap_encryption_panel.h"

#include "devices/access_point/ap_choices.h"
#include "devices/access_point/ap_radio.h"
#include "devices/access_point/ap_ssid_panel.h"
#include "devices/checked_list.h"
#include "platform/guard.h"
#include "platform/key_down_notifier.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/secret_masker.h"
#include "platform/system_settings.h"
#include "platform/typed_limit_validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

namespace {

// The captions set in CB_AP_Encryption_SizeChange repeat these limits as text, so a change here
// needs the same change there.
constexpr int k40BitKeyChars = 10;
constexpr int k128BitKeyChars = 32;

} // namespace

// The SSID panel is only referenced, not owned. It must exist before this panel and be alive
// whenever the VLAN combos are refilled.
APEncryptionPanel::APEncryptionPanel(APSSIDPanel* ssid, QWidget* parent)
    : QWidget(parent), ssid_(ssid) {
    resize(684, 400);
    Label_AP_Encryption_Interface =
        Label(QStringLiteral("Interface:"), "Label_AP_Encryption_Interface", {12, 8, 70, 24}, this);
    CB_AP_Encryption_Interface =
        Combo("CB_AP_Encryption_Interface", APRadioItems(), {84, 8, 170, 24}, this);

    GB_AP_BroadcastKey =
        Named(new QGroupBox(QStringLiteral("Broadcast Key"), this), "GB_AP_BroadcastKey");
    GB_AP_BroadcastKey->setGeometry(8, 38, 668, 144);
    // The controls of this group are children of the box, so their coordinates are relative to its
    // corner, and they are hidden, disabled and destroyed with it.
    QWidget* bk = GB_AP_BroadcastKey;
    Label_AP_Encryption_VLAN =
        Label(QStringLiteral("VLAN:"), "Label_AP_Encryption_VLAN", {8, 20, 40, 24}, bk);
    // Starts empty, as does the second VLAN combo: the items depend on the SSID panel's rows and
    // arrive through FillEncryptionVLANs.
    CB_AP_Encryption_VLAN = Combo("CB_AP_Encryption_VLAN", {}, {50, 20, 90, 24}, bk);
    LE_AP_Encryption_Change =
        Edit(QStringLiteral("Change (secs):"), "LE_AP_Encryption_Change", {150, 20, 200, 24}, bk);

    Button_AddSeconds =
        Button(QStringLiteral("Add Seconds >>"), "Button_AddSeconds", {360, 20, 130, 24}, bk);
    Label_AP_BroadcastKey =
        Label(QStringLiteral("Seconds"), "Label_AP_BroadcastKey", {8, 50, 100, 18}, bk);
    LV_AP_BroadcastKey = new CheckedList(
        QStringLiteral("LV_AP_BroadcastKey"),
        {QStringLiteral("Interface"), QStringLiteral("Vlan"), QStringLiteral("Change every")}, bk);
    LV_AP_BroadcastKey->SetColumnWidths({70, 90});
    LV_AP_BroadcastKey->setGeometry(8, 70, 540, 66);
    LV_AP_BroadcastKey->SetDeleteItem(
        QStringLiteral("PM_AP_Seconds"), QStringLiteral("DeleteEntry2"),
        QStringLiteral("Delete Entry"), QStringLiteral("You MUST select an entry to delete it !"));
    Button_AP_Encryption_CheckAll = Button(QStringLiteral("Check All"),
                                           "Button_AP_Encryption_CheckAll", {556, 70, 100, 24}, bk);
    Button_AP_Encryption_UncheckAll = Button(
        QStringLiteral("Uncheck All"), "Button_AP_Encryption_UncheckAll", {556, 100, 100, 24}, bk);

    GB_AP_Encryption =
        Named(new QGroupBox(QStringLiteral("Encryption:"), this), "GB_AP_Encryption");
    GB_AP_Encryption->setGeometry(8, 186, 668, 210);
    QWidget* en = GB_AP_Encryption;
    Label_AP_Encryption_VLAN2 =
        Label(QStringLiteral("VLAN:"), "Label_AP_Encryption_VLAN2", {8, 20, 40, 24}, en);
    CB_AP_Encryption_VLAN2 = Combo("CB_AP_Encryption_VLAN2", {}, {50, 20, 90, 24}, en);
    Label_AP_Encryption_Key =
        Label(QStringLiteral("Key:"), "Label_AP_Encryption_Key", {150, 20, 30, 24}, en);
    CB_AP_Encryption_Key =
        Combo("CB_AP_Encryption_Key",
              {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
              {182, 20, 50, 24}, en);
    Label_AP_Encryption_Size =
        Label(QStringLiteral("Size:"), "Label_AP_Encryption_Size", {242, 20, 34, 24}, en);
    CB_AP_Encryption_Size =
        Combo("CB_AP_Encryption_Size", {QStringLiteral("40bit"), QStringLiteral("128bit")},
              {278, 20, 80, 24}, en);
    CB_AP_Encryption_TransmitKey =
        Named(new QCheckBox(QStringLiteral("transmit-key"), en), "CB_AP_Encryption_TransmitKey");
    CB_AP_Encryption_TransmitKey->setGeometry(370, 20, 120, 24);
    Button_AddEncryptionKey =
        Button(QStringLiteral("Add Key >>"), "Button_AddEncryptionKey", {556, 20, 100, 24}, en);
    LE_AP_Encryption_EncryptionKey =
        Edit(QStringLiteral("Encryption Key:") + QString(53, QLatin1Char(' ')),
             "LE_AP_Encryption_EncryptionKey", {8, 50, 482, 24}, en, 170);
    QLineEdit* keyEdit = LE_AP_Encryption_EncryptionKey->Edit();
    // The setting's key is taken whole, whatever its length; the limit applies to typing.
    keyLimit_ = TypedLimitValidator::Install(keyEdit);
    keyEdit->setText(DefaultEncryptionKey());
    // Matches "40bit", the first size offered. It has to be set here because
    // CB_AP_Encryption_SizeChange is connected to a user's choice and does not run during
    // construction.
    keyLimit_->SetMaxTyped(k40BitKeyChars);
    new SecretMasker(keyEdit);
    Label_AP_Encryption =
        Label(QStringLiteral("VLAN Encryption:"), "Label_AP_Encryption", {8, 80, 140, 18}, en);
    // The sixth column has no heading; it holds "transmit-key" or an empty text. Only the first
    // five columns are given widths below.
    LV_AP_Encryption =
        new CheckedList(QStringLiteral("LV_AP_Encryption"),
                        {QStringLiteral("Interface"), QStringLiteral("VLAN"), QStringLiteral("Key"),
                         QStringLiteral("Size"), QStringLiteral("Encryption Key"), QString()},
                        en);
    LV_AP_Encryption->SetColumnWidths({64, 60, 40, 56, 180});
    LV_AP_Encryption->setGeometry(8, 100, 540, 102);
    LV_AP_Encryption->SetDeleteItem(QStringLiteral("PM_AP_Encryption"),
                                    QStringLiteral("DeleteEncryptionEntry1"),
                                    QStringLiteral("Delete Encryption Entry"),
                                    QStringLiteral("You MUST select an entry to delete it !"));
    Button_AP_Encryption_CheckAll2 = Button(
        QStringLiteral("Check All"), "Button_AP_Encryption_CheckAll2", {556, 100, 100, 24}, en);
    Button_AP_Encryption_UncheckAll2 = Button(
        QStringLiteral("Uncheck All"), "Button_AP_Encryption_UncheckAll2", {556, 130, 100, 24}, en);

    using P = APEncryptionPanel;
    // The activated signal is not sent when code changes the selection, so such code must call the
    // handler itself to bring the VLAN combos up to date.
    connect(CB_AP_Encryption_Interface, &QComboBox::activated, this,
            Guard(this, &P::CB_AP_Encryption_InterfaceChange));
    connect(Button_AddSeconds, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddSecondsClick));
    connect(KeyDownNotifier::Of(LE_AP_Encryption_Change->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &P::LE_AP_Encryption_ChangeKeyDown));
    connect(CB_AP_Encryption_Size, &QComboBox::activated, this,
            Guard(this, &P::CB_AP_Encryption_SizeChange));
    // The clicked signal comes with a user's click but not with setChecked. Code that ticks the
    // box must also run the handler, or APTransmitKey keeps its old value.
    connect(CB_AP_Encryption_TransmitKey, &QCheckBox::clicked, this,
            Guard(this, &P::CB_AP_Encryption_TransmitKeyClick));
    connect(Button_AddEncryptionKey, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddEncryptionKeyClick));
    connect(Button_AP_Encryption_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Encryption_CheckAllClick));
    connect(Button_AP_Encryption_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Encryption_UncheckAllClick));
    connect(Button_AP_Encryption_CheckAll2, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Encryption_CheckAll2Click));
    connect(Button_AP_Encryption_UncheckAll2, &QPushButton::clicked, this,
            Guard(this, &P::Button_AP_Encryption_UncheckAll2Click));
}

// Returns what was added to the list; seconds still standing in the edit are not part of it.
QVector<Checked<BroadcastKeyRow>> APEncryptionPanel::BroadcastKeyRows() const {
    return LV_AP_BroadcastKey->Rows<BroadcastKeyRow>();
}

QVector<Checked<EncryptionKeyRow>> APEncryptionPanel::EncryptionKeyRows() const {
    return LV_AP_Encryption->Rows<EncryptionKeyRow>();
}

// Asks the validator rather than deriving the limit from APKeySize, which stays empty until a size
// is chosen or a key is added.
int APEncryptionPanel::KeyLimit() const {
    return keyLimit_->MaxTyped();
}

// The rows are read and filtered once, so both combos offer the same VLANs. If radio "1" is asked
// for and the checked rows are 0/10 and 1/20, each combo gets 20 alone; with no matching row both
// get an empty list.
void APEncryptionPanel::FillEncryptionVLANs(const QString& Radio) {
    const QStringList vlans = EncryptionVLANItems(ssid_->SSIDVLANRows(), Radio);
    ReplaceItems(CB_AP_Encryption_VLAN, vlans);
    ReplaceItems(CB_AP_Encryption_VLAN2, vlans);
}

// The SSID-VLAN rows are compared with the radio as an exact text and hold it as a digit, so the
// combo's longer text must go through RadioDigit before the refill.
void APEncryptionPanel::CB_AP_Encryption_InterfaceChange() {
    APRadio = RadioDigit(CB_AP_Encryption_Interface->currentText());
    FillEncryptionVLANs(APRadio);
}

// Takes the VLAN from the first group's combo; the second group's choice has no effect here. The
// radio is read again from its combo, so the row does not depend on which handler ran last. VLAN
// and seconds are passed on as they stand.
void APEncryptionPanel::Button_AddSecondsClick() {
    APRadio = RadioDigit(CB_AP_Encryption_Interface->currentText());
    APEncryptionVLAN = CB_AP_Encryption_VLAN->currentText();
    APKeyChangeSeconds = LE_AP_Encryption_Change->text();
    LV_AP_BroadcastKey->AddRow(
        BroadcastKeyRow{APRadio, APEncryptionVLAN, APKeyChangeSeconds}.cells());
}

// This panel does not disable Button_AddSeconds, so Enter adds the row without testing the button
// first.
void APEncryptionPanel::LE_AP_Encryption_ChangeKeyDown(int Key) {
    if (KeyDownNotifier::IsEnter(Key))
        Button_AddSecondsClick();
}

// The limit applies to what is typed next; the key already in the edit stays whole.
void APEncryptionPanel::CB_AP_Encryption_SizeChange() {
    APKeySize = CB_AP_Encryption_Size->currentText();
    QLabel* label = LE_AP_Encryption_EncryptionKey->EditLabel();
    // Limit and caption change together. Any other text, such as the empty one of a combo without
    // a selection, leaves both as they were.
    if (APKeySize == QLatin1String("40bit")) {
        keyLimit_->SetMaxTyped(k40BitKeyChars);
        label->setText(QStringLiteral("Encryption Key (10 chars):"));
    } else if (APKeySize == QLatin1String("128bit")) {
        keyLimit_->SetMaxTyped(k128BitKeyChars);
        label->setText(QStringLiteral("Encryption Key (32 chars):"));
    }
}

// Button_AddEncryptionKeyClick reads this member and not the box, so it has to follow each click.
void APEncryptionPanel::CB_AP_Encryption_TransmitKeyClick() {
    APTransmitKey = CB_AP_Encryption_TransmitKey->isChecked();
}

// Uses the second VLAN combo, so a key can be added for another VLAN than the one chosen for the
// broadcast key. APRadio and APEncryptionVLAN are shared with Button_AddSecondsClick and
// overwritten by each add, so neither tells what the other list holds.
void APEncryptionPanel::Button_AddEncryptionKeyClick() {
    APRadio = RadioDigit(CB_AP_Encryption_Interface->currentText());
    APEncryptionVLAN = CB_AP_Encryption_VLAN2->currentText();
    APKeySlot = CB_AP_Encryption_Key->currentText();
    APKeySize = CB_AP_Encryption_Size->currentText();
    APEncryptionKey = LE_AP_Encryption_EncryptionKey->text();
    // The order is that of the list's columns. Slot 2 of VLAN 10 on radio 1 at 128 bits gives "1",
    // "10", "2", "128bit", the key and, if the flag is set, "transmit-key".
    const EncryptionKeyRow row{
        APRadio,   APEncryptionVLAN, APKeySlot,
        APKeySize, APEncryptionKey,  APTransmitKey ? QStringLiteral("transmit-key") : QString()};
    LV_AP_Encryption->AddRow(row.cells());
}

// The two handlers without a 2 in their names act on the broadcast key list.
void APEncryptionPanel::Button_AP_Encryption_CheckAllClick() {
    LV_AP_BroadcastKey->CheckAll();
}

void APEncryptionPanel::Button_AP_Encryption_UncheckAllClick() {
    LV_AP_BroadcastKey->UncheckAll();
}

// The two handlers with a 2 act on the encryption key list and leave the broadcast key list alone.
void APEncryptionPanel::Button_AP_Encryption_CheckAll2Click() {
    LV_AP_Encryption->CheckAll();
}

void APEncryptionPanel::Button_AP_Encryption_UncheckAll2Click() {
    LV_AP_Encryption->UncheckAll();
}
