#include "devices/switch/switch_vtp_panel.h"

#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/secret_masker.h"
#include "platform/single_line_validator.h"
#include "platform/system_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

SwitchVTPDomainPanel::SwitchVTPDomainPanel(QWidget* parent) : QWidget(parent) {
    LE_VTP_Domain =
        Named(new LabeledEdit(QStringLiteral("VTP Domain:"), this, 90), "LE_VTP_Domain");
    LE_VTP_Domain->setGeometry(20, 20, 300, 24);
    Button_Default_Domain =
        Named(new QPushButton(QStringLiteral("<< Default"), this), "Button_Default_Domain");
    Button_Default_Domain->setGeometry(330, 20, 90, 24);

    LE_VTP_Password =
        Named(new LabeledEdit(QStringLiteral("VTP Password:"), this, 90), "LE_VTP_Password");
    LE_VTP_Password->setGeometry(20, 56, 300, 24);
    new SecretMasker(LE_VTP_Password->Edit());
    Button_Default_Password =
        Named(new QPushButton(QStringLiteral("<< Default"), this), "Button_Default_Password");
    Button_Default_Password->setGeometry(330, 56, 90, 24);

    for (LabeledEdit* edit : {LE_VTP_Domain, LE_VTP_Password})
        KeepSingleLine(edit->Edit());

    Label_VTP_Type = Named(new QLabel(QStringLiteral("VTP Type:"), this), "Label_VTP_Type");
    Label_VTP_Type->setGeometry(20, 92, 90, 24);
    CB_VTP_Type = Named(new QComboBox(this), "CB_VTP_Type");
    CB_VTP_Type->addItems({QStringLiteral("Server"), QStringLiteral("Client")});
    CB_VTP_Type->setGeometry(114, 92, 100, 24);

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
    VTPDomain = LE_VTP_Domain->text();
}

void SwitchVTPDomainPanel::LE_VTP_PasswordChange() {
    VTPPassword = LE_VTP_Password->text();
}
