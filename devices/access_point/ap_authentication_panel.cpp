/*
 * Collects an SSID choice, a mode and two list names in the editors and appends them as one row to
 * the checked list, which AuthenticationRows reads back later. The SSID choices are pushed in from
 * outside through SetSSIDChoices, which also decides whether adding is possible. The button's
 * enabled state is the one gate for a click and for Enter. The string members hold the values last
 * read from the editors, not the stored rows.
 */
#include "devices/access_point/ap_authentication_panel.h"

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

namespace {

const QString kMACList = QStringLiteral("MAC List:");
const QString kEAPList = QStringLiteral("EAP List:");

} // namespace

APAuthenticationPanel::APAuthenticationPanel(QWidget* parent) : QWidget(parent) {
    resize(684, 400);
    Label_AP_Authe_Interfaces = Label(QStringLiteral("Interface - SSID:"),
                                      "Label_AP_Authe_Interfaces", {12, 10, 250, 18}, this);
    CB_AP_Authe_Interfaces = Named(new QComboBox(this), "CB_AP_Authe_Interfaces");
    CB_AP_Authe_Interfaces->setGeometry(12, 30, 250, 24);
    Label_AP_Authentication = Label(QStringLiteral("Authentication:"), "Label_AP_Authentication",
                                    {276, 10, 130, 18}, this);
    CB_AP_Authentication =
        Combo("CB_AP_Authentication",
              {QStringLiteral(" open"), QStringLiteral(" network-eap"), QStringLiteral(" shared")},
              {276, 30, 130, 24}, this);

    // Labels wide enough for either caption, since the two swap.
    LE_AP_MACList = Edit(kMACList, "LE_AP_MACList", {12, 64, 250, 24}, this, 60);
    LE_AP_EAPList = Edit(kEAPList, "LE_AP_EAPList", {276, 64, 250, 24}, this, 60);
    Button_AddAuthentication = Button(QStringLiteral("Add Authentication >>"),
                                      "Button_AddAuthentication", {500, 98, 176, 24}, this);
    // There is no SSID to choose yet; SetSSIDChoices enables the button once it delivers one.
    Button_AddAuthentication->setEnabled(false);

    Label_AP_Authe_List =
        Label(QStringLiteral("Authentication:"), "Label_AP_Authe_List", {12, 130, 130, 18}, this);
    LV_AP_Authe_Interfaces = new CheckedList(
        QStringLiteral("LV_AP_Authe_Interfaces"),
        {QStringLiteral("Interface"), QStringLiteral("SSID"), QStringLiteral("Authentication"),
         QStringLiteral("MAC List"), QStringLiteral("EAP List")},
        this);
    LV_AP_Authe_Interfaces->SetColumnWidths({70, 140, 100, 110});
    LV_AP_Authe_Interfaces->setGeometry(12, 150, 556, 242);
    LV_AP_Authe_Interfaces->SetDeleteItem(
        QStringLiteral("PM_AP_Authentication"), QStringLiteral("DeleteEntry3"),
        QStringLiteral("Delete Entry"), QStringLiteral("You MUST select an entry to delete it !"));
    Button_CheckAll_Authe =
        Button(QStringLiteral("Check All"), "Button_CheckAll_Authe", {576, 150, 100, 24}, this);
    Button_UncheckAll_Authe =
        Button(QStringLiteral("Uncheck All"), "Button_UncheckAll_Authe", {576, 180, 100, 24}, this);

    using P = APAuthenticationPanel;
    // The activated signal comes from a user's choice only. Code that sets the mode itself has to
    // call CB_AP_AuthenticationChange for the captions to follow.
    connect(CB_AP_Authentication, &QComboBox::activated, this,
            Guard(this, &P::CB_AP_AuthenticationChange));
    connect(Button_AddAuthentication, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddAuthenticationClick));
    connect(KeyDownNotifier::Of(LE_AP_MACList->Edit()), &KeyDownNotifier::KeyDown, this,
            Guard(this, &P::LE_AP_MACListKeyDown));
    connect(Button_CheckAll_Authe, &QPushButton::clicked, this,
            Guard(this, &P::Button_CheckAll_AutheClick));
    connect(Button_UncheckAll_Authe, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAll_AutheClick));
}

// Reads the list, so editor texts that were not added do not count.
QVector<Checked<APAuthenticationRow>> APAuthenticationPanel::AuthenticationRows() const {
    return LV_AP_Authe_Interfaces->Rows<APAuthenticationRow>();
}

// Clearing drops the earlier selection, even if the same SSID is offered again. With an empty list
// nothing is selected and the add button is disabled, which blocks Enter as well.
void APAuthenticationPanel::SetSSIDChoices(const QStringList& choices, bool anyRow) {
    CB_AP_Authe_Interfaces->clear();
    CB_AP_Authe_Interfaces->addItems(choices);
    if (anyRow && !choices.isEmpty())
        CB_AP_Authe_Interfaces->setCurrentIndex(0);
    Button_AddAuthentication->setEnabled(!choices.isEmpty());
}

// The combo's items begin with a space, which mid(1) removes: " network-eap" becomes "network-eap"
// and matches, so the first edit is captioned "EAP List:". Both captions are set in either case,
// so going back to "open" restores them.
void APAuthenticationPanel::CB_AP_AuthenticationChange() {
    APAuthentication = CB_AP_Authentication->currentText().mid(1);
    const bool swapped = APAuthentication == QLatin1String("network-eap");
    LE_AP_MACList->EditLabel()->setText(swapped ? kEAPList : kMACList);
    LE_AP_EAPList->EditLabel()->setText(swapped ? kMACList : kEAPList);
}

// Reads every editor again rather than relying on the change handler, so a mode the user never
// touched is still taken: " open" goes into the row as "open". The list texts are passed on as
// they stand, in edit order.
void APAuthenticationPanel::Button_AddAuthenticationClick() {
    const SSIDChoice choice = SSIDChoice::fromText(CB_AP_Authe_Interfaces->currentText());
    APAuthentication = CB_AP_Authentication->currentText().mid(1);
    APMACList = LE_AP_MACList->text();
    APEAPList = LE_AP_EAPList->text();
    LV_AP_Authe_Interfaces->AddRow(
        APAuthenticationRow{choice.radio, choice.ssid, APAuthentication, APMACList, APEAPList}
            .cells());
}

// Calling the click handler directly bypasses the button, so its enabled state must be tested
// here; otherwise Enter could add a row with no SSID chosen.
void APAuthenticationPanel::LE_AP_MACListKeyDown(int Key) {
    if (KeyDownNotifier::IsEnter(Key) && Button_AddAuthentication->isEnabled())
        Button_AddAuthenticationClick();
}

void APAuthenticationPanel::Button_CheckAll_AutheClick() {
    LV_AP_Authe_Interfaces->CheckAll();
}

void APAuthenticationPanel::Button_UncheckAll_AutheClick() {
    LV_AP_Authe_Interfaces->UncheckAll();
}
