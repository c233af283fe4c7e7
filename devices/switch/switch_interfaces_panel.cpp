/*
 * Lays out the switch's interface editor and its list, and turns the editor's contents into list
 * rows. An InterfaceEditor makes and runs the address, mask and description controls; the panel
 * adds the interface type, the two number fields and the no-shut box, which the editor does not
 * know. Control signals come to the panel's own methods, and most of these pass straight on to the
 * editor, the hostname controls or the list. The Add button joins both halves into one row, and
 * InterfaceRows later hands the rows to the script.
 */
#include "devices/switch/switch_interfaces_panel.h"

#include "devices/checked_list.h"
#include "devices/hostname_controls.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/show_and_enable.h"
#include "platform/single_line_validator.h"
#include "resources/pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace parts;

SwitchInterfacesPanel::SwitchInterfacesPanel(PrefixLength& prefixLength, QWidget* parent)
    : QWidget(parent) {
    // HostnameControls brings its own edit and enable box; the two fields below only point at
    // them.
    Switch_Hostname = new HostnameControls(QStringLiteral("LE_Hostname_Switch"),
                                           QStringLiteral("CB_Sw_Hostname_Ena"), this);
    Switch_Hostname->setGeometry(12, 10, 330, 24);
    LE_Hostname_Switch = Switch_Hostname->Edit();
    CB_Sw_Hostname_Ena = Switch_Hostname->EnableBox();

    CB_SW_Interface = Combo("CB_SW_Interface", SwitchInterfaceTypes(), {12, 46, 110, 24}, this);

    // The port number and the VLAN number share one place; the type chosen shows one. The
    // start is FastEthernet's, so the VLAN edit under the port numbers takes no focus or key.
    Edit_Vlan_Number = Named(new QLineEdit(this), "Edit_Vlan_Number");
    Edit_Vlan_Number->setGeometry(128, 46, 60, 24);
    KeepSingleLine(Edit_Vlan_Number);
    ShowAndEnable(Edit_Vlan_Number, false);
    CB_SW_FastEthernet_Number =
        Combo("CB_SW_FastEthernet_Number", SwitchFastEthernetNumbers(), {128, 46, 60, 24}, this);

    Label_Sw_IP = Label(QStringLiteral("IP: "), "Label_Sw_IP", {196, 46, 22, 24}, this);
    // The editor makes these five controls under the names given here. The panel keeps plain
    // pointers to them, sets their places and sends their signals back to the editor, so the
    // editor must exist before the lines that follow.
    editor_ = std::make_unique<InterfaceEditor>(
        InterfaceEditorNames{"SW_Interface_IP", "SW_Interface_SM", "CB_Sw_SM", "LE_Sw_Description",
                             "Button_Sw_AddInterface"},
        prefixLength, this);
    SW_Interface_IP = editor_->ip;
    SW_Interface_IP->setGeometry(218, 46, 150, 24);
    Label_Sw_SM = Label(QStringLiteral("SM:"), "Label_Sw_SM", {380, 46, 24, 24}, this);
    SW_Interface_SM = editor_->mask;
    SW_Interface_SM->setGeometry(406, 46, 150, 24);
    CB_Sw_SM = editor_->maskCombo;
    CB_Sw_SM->setGeometry(562, 46, 60, 24);

    LE_Sw_Description = editor_->description;
    LE_Sw_Description->setGeometry(12, 82, 400, 24);
    CB_Sw_NoShut = Named(new QCheckBox(QStringLiteral("no shut"), this), "CB_Sw_NoShut");
    CB_Sw_NoShut->setGeometry(424, 82, 80, 24);
    Button_Sw_AddInterface = editor_->addButton;
    Button_Sw_AddInterface->setGeometry(516, 82, 106, 24);
    // The no-shut box was made after the editor's controls, so by default Tab would reach it only
    // after the Add button. These two calls put it between the description and the button.
    setTabOrder(LE_Sw_Description, CB_Sw_NoShut);
    setTabOrder(CB_Sw_NoShut, Button_Sw_AddInterface);

    Label_Sw_Interfaces =
        Label(QStringLiteral("Interfaces:"), "Label_Sw_Interfaces", {12, 116, 200, 18}, this);
    // The columns stand in the order of SwitchInterfaceRow::cells(); the untitled last one holds
    // the no-shut cell. A change to one order needs the same change to the other.
    LV_Sw_Interfaces =
        new CheckedList(QStringLiteral("LV_Sw_Interfaces"),
                        {QStringLiteral("int"), QStringLiteral("IP"), QStringLiteral("SM"),
                         QStringLiteral("Description"), QString()},
                        this);
    // Four widths for five columns: the no-shut column is given none here.
    LV_Sw_Interfaces->SetColumnWidths({90, 100, 100, 150});
    // Its headers take clicks, though nothing sorts.
    LV_Sw_Interfaces->header()->setSectionsClickable(true);
    LV_Sw_Interfaces->setGeometry(12, 136, 560, 254);
    LV_Sw_Interfaces->SetDeleteItem(QStringLiteral("PM_Sw_Interface"),
                                    QStringLiteral("DeleteInterface2"),
                                    QStringLiteral("Delete Interface"),
                                    QStringLiteral("You MUST select an interface to delete it !"));
    // The list starts with three sample rows. Their description and no-shut cells are empty, so a
    // checked sample row adds neither a description line nor a no-shut line to the script.
    const QString sampleMask = QStringLiteral("255.255.255.0");
    // Only the first element spells out std::pair: the compiler deduces the element type from it,
    // and the bare braces after it are converted to that type.
    for (const auto& [name, ip] :
         {std::pair{"VLAN 1", "1.1.1.1"}, {"f0/5", "2.2.2.2"}, {"VLAN 5", "156.36.32.2"}})
        LV_Sw_Interfaces->AddRow(
            SwitchInterfaceRow{QLatin1String(name), QLatin1String(ip), sampleMask, {}, {}}.cells());

    Button_Sw_CheckAll =
        Button(QStringLiteral("Check All"), "Button_Sw_CheckAll", {582, 136, 92, 24}, this);
    Button_Sw_UncheckAll =
        Button(QStringLiteral("Uncheck All"), "Button_Sw_UncheckAll", {582, 166, 92, 24}, this);

    Image_Switch = Named(new QLabel(this), "Image_Switch");
    Image_Switch->setToolTip(QStringLiteral("Switch 3550"));
    Image_Switch->setPixmap(SwitchPicture(QSize(92, 92)));
    Image_Switch->setGeometry(582, 250, 92, 92);

    using P = SwitchInterfacesPanel;
    // The connections come last because connect needs each sender to exist already.
    connect(LE_Hostname_Switch, &LabeledEdit::TextChanged, this,
            Guard(this, &P::LE_Hostname_SwitchChange));
    // QComboBox::activated reports only a choice made by the user. Code that sets the type itself
    // must also call CB_SW_InterfaceChange, or the number field shown will not match the type.
    connect(CB_SW_Interface, &QComboBox::activated, this, Guard(this, &P::CB_SW_InterfaceChange));
    connect(CB_Sw_SM, &QComboBox::activated, this, Guard(this, &P::CB_Sw_SMChange));
    connect(SW_Interface_IP, &IPAddressEdit::Changed, this, Guard(this, &P::SW_Interface_IPChange));
    connect(SW_Interface_SM, &IPAddressEdit::Changed, this, Guard(this, &P::SW_Interface_SMChange));
    connect(CB_Sw_NoShut, &QCheckBox::clicked, this, Guard(this, &P::CB_Sw_NoShutClick));
    connect(LE_Sw_Description, &LabeledEdit::TextChanged, this,
            Guard(this, &P::LE_DescriptionChange));
    connect(Button_Sw_AddInterface, &QPushButton::clicked, this,
            Guard(this, &P::Button_Sw_AddInterfaceClick));
    connect(Button_Sw_CheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_Sw_CheckAllClick));
    connect(Button_Sw_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_Sw_UncheckAllClick));
}

SwitchInterfacesPanel::~SwitchInterfacesPanel() = default;

// Unchecked rows are included; the script writer leaves them out when it goes through the list.
QVector<Checked<SwitchInterfaceRow>> SwitchInterfacesPanel::InterfaceRows() const {
    return LV_Sw_Interfaces->Rows<SwitchInterfaceRow>();
}

void SwitchInterfacesPanel::LE_Hostname_SwitchChange() {
    Switch_Hostname->FollowEdit();
}

// Swaps the two number fields that share one place. Both calls at the end use the same flag, once
// as it is and once negated, so FastEthernet shows the port numbers and hides the VLAN edit, and
// VLAN does the reverse. With any other type text the method returns early and both fields stay as
// they were.
void SwitchInterfacesPanel::CB_SW_InterfaceChange() {
    const QString type = CB_SW_Interface->currentText();
    bool port = false;
    if (type == QLatin1String("FastEthernet"))
        port = true;
    else if (type != QLatin1String("VLAN"))
        return;
    ShowAndEnable(CB_SW_FastEthernet_Number, port);
    ShowAndEnable(Edit_Vlan_Number, !port);
}

void SwitchInterfacesPanel::CB_Sw_SMChange() {
    editor_->MaskChoiceChange();
}

// Address and mask changes lead to the same editor call, so a change to either field is handled
// alike.
void SwitchInterfacesPanel::SW_Interface_IPChange() {
    editor_->FollowAddress();
}

void SwitchInterfacesPanel::SW_Interface_SMChange() {
    editor_->FollowAddress();
}

// Add Interface reads the box when it runs.
void SwitchInterfacesPanel::CB_Sw_NoShutClick() {}

void SwitchInterfacesPanel::LE_DescriptionChange() {
    editor_->FollowDescription();
}

// Builds a row from two sources: the editor supplies address, mask and description, and the panel
// supplies the name. The no-shut state is passed in because the box belongs to the panel; it comes
// back as the text of the noShut cell.
void SwitchInterfacesPanel::Button_Sw_AddInterfaceClick() {
    // The description is this edit's own text; the placeholder is no description.
    const InterfaceCells cells = editor_->Cells(CB_Sw_NoShut->isChecked());
    // The type goes in with both numbers, including that of the field now hidden, and the result
    // is the row's caption, in the form of the sample rows' "f0/5" or "VLAN 5".
    const SwitchInterfaceRow row{SwitchInterfaceName(CB_SW_Interface->currentText(),
                                                     CB_SW_FastEthernet_Number->currentText(),
                                                     Edit_Vlan_Number->text()),
                                 cells.ip, cells.mask, cells.description, cells.noShut};
    LV_Sw_Interfaces->AddRow(row.cells());
}

void SwitchInterfacesPanel::Button_Sw_CheckAllClick() {
    LV_Sw_Interfaces->CheckAll();
}

void SwitchInterfacesPanel::Button_Sw_UncheckAllClick() {
    LV_Sw_Interfaces->UncheckAll();
}
