/*
 * Builds the SSID section and links its two stages: rows added to LV_SSID supply the choices of
 * CB_SSID_VLAN, and a choice joined with a typed VLAN becomes a row of LV_SSID_VLANs. A change of
 * the first list leads to LV_SSIDChange, which refills the combo and then signals the new choices
 * to listeners outside. Check All and Uncheck All on that list go through SSIDChoicesRefresh, so
 * the refill happens once per click. Rows already in the VLAN list are not touched when the SSID
 * they came from changes.
 */
#include "devices/access_point/ap_ssid_panel.h"

#include "devices/access_point/ap_choices.h"
#include "devices/access_point/ap_radio.h"
#include "devices/access_point/ssid_choice.h"
#include "devices/checked_list.h"
#include "platform/guard.h"
#include "platform/key_down_notifier.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

APSSIDPanel::APSSIDPanel(QWidget* parent) : QWidget(parent) {
    resize(684, 400);
    Label_SSID_Interface =
        Label(QStringLiteral("Interface:"), "Label_SSID_Interface", {12, 10, 170, 18}, this);
    CB_SSID_Interface = Combo("CB_SSID_Interface", APRadioItems(), {12, 30, 170, 24}, this);
    LE_SSID = Edit(QStringLiteral("SSID:") + QString(21, QLatin1Char(' ')), "LE_SSID",
                   {190, 30, 250, 24}, this, 40);
    Label_Guest = Label(QString(), "Label_Guest", {448, 10, 120, 18}, this);
    CB_Guest = Combo("CB_Guest",
                     {QStringLiteral("guest-mode"), QStringLiteral("no guest-mode"),
                      QStringLiteral("ip proxy-mobile"), QStringLiteral("no proxy-mobile")},
                     {448, 30, 120, 24}, this);
    Button_AddSSID =
        Button(QStringLiteral("Add SSID >>"), "Button_AddSSID", {576, 30, 100, 24}, this);
    // The SSID edit starts empty, so the button starts disabled; LE_SSIDChange takes over from the
    // first keystroke.
    Button_AddSSID->setEnabled(false);

    Label_SSIDs = Label(QStringLiteral("SSID(s):"), "Label_SSIDs", {12, 60, 100, 18}, this);
    // The untitled third column takes the guest or proxy-mobile word.
    LV_SSID =
        new CheckedList(QStringLiteral("LV_SSID"),
                        {QStringLiteral("Interface"), QStringLiteral("SSID"), QString()}, this);
    LV_SSID->SetColumnWidths({70, 250});
    LV_SSID->setGeometry(12, 80, 556, 120);
    LV_SSID->SetDeleteItem(QStringLiteral("PM_AP_SSIDs"), QStringLiteral("DeleteSSIDEntry1"),
                           QStringLiteral("Delete SSID Entry"),
                           QStringLiteral("You MUST select an entry to delete it !"));
    Button_SSID_CheckAll =
        Button(QStringLiteral("Check All"), "Button_SSID_CheckAll", {576, 80, 100, 24}, this);
    Button_SSID_UncheckAll =
        Button(QStringLiteral("Uncheck All"), "Button_SSID_UncheckAll", {576, 110, 100, 24}, this);

    Label_SSID_VLAN =
        Label(QStringLiteral("Interface - SSID:"), "Label_SSID_VLAN", {12, 206, 250, 18}, this);
    // Created without items: LV_SSIDChange fills it once the SSID list changes.
    CB_SSID_VLAN = Named(new QComboBox(this), "CB_SSID_VLAN");
    CB_SSID_VLAN->setGeometry(12, 226, 250, 24);
    LE_SSID_VLAN = Edit(QStringLiteral("VLAN:"), "LE_SSID_VLAN", {270, 226, 170, 24}, this);
    Button_AddSSIDVLAN =
        Button(QStringLiteral("Add VLAN >>"), "Button_AddSSIDVLAN", {448, 226, 120, 24}, this);
    Button_AddSSIDVLAN->setEnabled(false);

    Label_SSID_VLANs =
        Label(QStringLiteral("VLAN(s):"), "Label_SSID_VLANs", {12, 256, 100, 18}, this);
    LV_SSID_VLANs = new CheckedList(
        QStringLiteral("LV_SSID_VLANs"),
        {QStringLiteral("Interface"), QStringLiteral("SSID"), QStringLiteral("VLAN")}, this);
    LV_SSID_VLANs->SetColumnWidths({70, 250});
    LV_SSID_VLANs->setGeometry(12, 276, 556, 116);
    LV_SSID_VLANs->SetDeleteItem(QStringLiteral("PM_AP_VLANs"), QStringLiteral("DeleteVLANEntry2"),
                                 QStringLiteral("Delete VLAN Entry"),
                                 QStringLiteral("You MUST select an entry to delete it !"));
    Button_SSID_VLANs_CheckAll = Button(QStringLiteral("Check All"), "Button_SSID_VLANs_CheckAll",
                                        {576, 276, 100, 24}, this);
    Button_SSID_VLANs_UncheckAll = Button(
        QStringLiteral("Uncheck All"), "Button_SSID_VLANs_UncheckAll", {576, 306, 100, 24}, this);

    using P = APSSIDPanel;
    // The widget members have no initial values, so the connections wait until the last widget is
    // built; a handler running earlier could read an unset pointer.
    connect(LE_SSID, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_SSIDChange));
    connect(KeyDownNotifier::Of(LE_SSID->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &P::LE_SSIDKeyDown));
    connect(Button_AddSSID, &QPushButton::clicked, this, Guard(this, &P::Button_AddSSIDClick));
    connect(LV_SSID, &CheckedList::Changed, this, Guard(this, &P::LV_SSIDChange));
    connect(LE_SSID_VLAN, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_SSID_VLANChange));
    connect(KeyDownNotifier::Of(LE_SSID_VLAN->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &P::LE_SSID_VLANKeyDown));
    connect(Button_AddSSIDVLAN, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddSSIDVLANClick));
    connect(Button_SSID_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_SSID_CheckAllClick));
    connect(Button_SSID_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_SSID_UncheckAllClick));
    connect(Button_SSID_VLANs_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_SSID_VLANs_CheckAllClick));
    connect(Button_SSID_VLANs_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_SSID_VLANs_UncheckAllClick));
}

// Unchecked rows are returned as well, each with its flag, and the reader does the filtering.
QVector<Checked<SSIDRow>> APSSIDPanel::SSIDRows() const {
    return LV_SSID->Rows<SSIDRow>();
}

QVector<Checked<SSIDVLANRow>> APSSIDPanel::SSIDVLANRows() const {
    return LV_SSID_VLANs->Rows<SSIDVLANRow>();
}

// This state also decides whether Enter adds a row, because LE_SSIDKeyDown asks the button.
void APSSIDPanel::LE_SSIDChange() {
    Button_AddSSID->setEnabled(!LE_SSID->text().isEmpty());
}

void APSSIDPanel::Button_AddSSIDClick() {
    // The row keeps the digit and not the combo text, so "dot11radio 1 @ 5 GHz" is stored as "1";
    // the script puts that digit straight after "interface dot11radio ".
    APRadio = RadioDigit(CB_SSID_Interface->currentText());
    LV_SSID->AddRow(SSIDRow{APRadio, LE_SSID->text(), CB_Guest->currentText()}.cells());
}

void APSSIDPanel::LE_SSIDKeyDown(int Key) {
    // The handler is called directly and not through the button, so a disabled button would not
    // stop it; hence the test here.
    if (KeyDownNotifier::IsEnter(Key) && Button_AddSSID->isEnabled())
        Button_AddSSIDClick();
}

// Also runs after a deletion, so the choices never offer a row that is gone.
void APSSIDPanel::LV_SSIDChange() {
    // While a bulk check is running the refresh is put off, and Run calls this method again at the
    // end.
    if (SSIDChoicesRefresh.Postpone())
        return;
    const QStringList choices = SSIDChoiceItems(SSIDRows());
    // The two values can differ: with two rows, both unchecked, anyRow is true while choices is
    // empty.
    const bool anyRow = LV_SSID->RowCount() > 0;
    // Refilling loses the earlier selection, so after any change of the SSID list the first choice
    // is current again.
    CB_SSID_VLAN->clear();
    CB_SSID_VLAN->addItems(choices);
    if (anyRow && !choices.isEmpty())
        CB_SSID_VLAN->setCurrentIndex(0);
    // Emitted last, when this section's own combo already shows the new choices.
    Q_EMIT SSIDChoicesChanged(choices, anyRow);
}

void APSSIDPanel::LE_SSID_VLANChange() {
    Button_AddSSIDVLAN->setEnabled(!LE_SSID_VLAN->text().isEmpty());
}

void APSSIDPanel::Button_AddSSIDVLANClick() {
    // One combo text carries both radio and SSID, so fromText must understand the format that
    // SSIDChoiceItems writes.
    const SSIDChoice choice = SSIDChoice::fromText(CB_SSID_VLAN->currentText());
    LV_SSID_VLANs->AddRow(SSIDVLANRow{choice.radio, choice.ssid, LE_SSID_VLAN->text()}.cells());
}

void APSSIDPanel::LE_SSID_VLANKeyDown(int Key) {
    if (KeyDownNotifier::IsEnter(Key) && Button_AddSSIDVLAN->isEnabled())
        Button_AddSSIDVLANClick();
}

void APSSIDPanel::Button_SSID_CheckAllClick() {
    // Checking rows one by one can report a change for each of them; Run holds those refreshes
    // back and does a single one after the last row.
    SSIDChoicesRefresh.Run([this] { LV_SSID->CheckAll(); }, [this] { LV_SSIDChange(); });
}

void APSSIDPanel::Button_SSID_UncheckAllClick() {
    SSIDChoicesRefresh.Run([this] { LV_SSID->UncheckAll(); }, [this] { LV_SSIDChange(); });
}

void APSSIDPanel::Button_SSID_VLANs_CheckAllClick() {
    // No refresh is held back here, since this panel has no handler for changes of the VLAN list.
    LV_SSID_VLANs->CheckAll();
}

void APSSIDPanel::Button_SSID_VLANs_UncheckAllClick() {
    LV_SSID_VLANs->UncheckAll();
}
