/*
 * Lets the user enter the VTP domain, password and mode, and keeps the first two in plain fields
 * for the script. The default buttons write into the edits rather than into the fields; copying is
 * left to the change handlers, so typed and default values take the same path. The mode has no
 * field or handler and stays in its combo.
 */
#include "devices/switch/switch_vtp_panel.h"

#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/secret_masker.h"
#include "platform/single_line_validator.h"
#include "platform/system_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

SwitchVTPDomainPanel::SwitchVTPDomainPanel(QWidget* parent) : QWidget(parent) {
    LE_VTP_Domain =
        Edit(QStringLiteral("VTP Domain:"), "LE_VTP_Domain", {20, 20, 300, 24}, this, 90);
    Button_Default_Domain =
        Button(QStringLiteral("<< Default"), "Button_Default_Domain", {330, 20, 90, 24}, this);

    LE_VTP_Password =
        Edit(QStringLiteral("VTP Password:"), "LE_VTP_Password", {20, 56, 300, 24}, this, 90);
    new SecretMasker(LE_VTP_Password->Edit());
    Button_Default_Password =
        Button(QStringLiteral("<< Default"), "Button_Default_Password", {330, 56, 90, 24}, this);

    // Both values end up in script lines, where a line break inside one of them would start a
    // further line.
    for (LabeledEdit* edit : {LE_VTP_Domain, LE_VTP_Password})
        KeepSingleLine(edit->Edit());

    Label_VTP_Type = Label(QStringLiteral("VTP Type:"), "Label_VTP_Type", {20, 92, 90, 24}, this);
    // The two texts are the very values the script snapshot names for its VTP type, so changing
    // the wording here also changes what the script has to compare.
    CB_VTP_Type = Combo("CB_VTP_Type", {QStringLiteral("Server"), QStringLiteral("Client")},
                        {114, 92, 100, 24}, this);

    using P = SwitchVTPDomainPanel;
    connect(LE_VTP_Domain, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_VTP_DomainChange));
    connect(LE_VTP_Password, &LabeledEdit::TextChanged, this,
            Guard(this, &P::LE_VTP_PasswordChange));
    connect(Button_Default_Domain, &QPushButton::clicked, this,
            Guard(this, &P::Button_Default_DomainClick));
    connect(Button_Default_Password, &QPushButton::clicked, this,
            Guard(this, &P::Button_Default_PasswordClick));
}

void SwitchVTPDomainPanel::Button_Default_DomainClick() {
    // Its own setting: a domain name goes out in the clear, a password must not.
    LE_VTP_Domain->setText(DefaultVTPDomain());
}

void SwitchVTPDomainPanel::Button_Default_PasswordClick() {
    LE_VTP_Password->setText(DefaultPassword());
}

void SwitchVTPDomainPanel::LE_VTP_DomainChange() {
    // Clearing the edit clears the field as well, and with it the script's whole VTP block.
    VTPDomain = LE_VTP_Domain->text();
}

void SwitchVTPDomainPanel::LE_VTP_PasswordChange() {
    VTPPassword = LE_VTP_Password->text();
}
