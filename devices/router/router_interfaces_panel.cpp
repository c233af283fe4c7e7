/*
 * Edits the router's interfaces and keeps them as rows of a checked list. The type choice drives
 * the number choice and the serial controls, and the add button joins name, address, mask, clock
 * rate, description and no-shut state into one row. Address, mask and description handling is left
 * to a shared InterfaceEditor, whose widgets this panel places and connects. SerialMode and
 * DCEMode together decide whether a clock rate is shown and recorded. Other sections and the
 * script take the checked rows from here.
 */
#include "devices/router/router_interfaces_panel.h"

#include "devices/checked_list.h"
#include "devices/hostname_controls.h"
#include "platform/combo_value.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"
#include "platform/show_and_enable.h"
#include "resources/pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace parts;

RouterInterfacesPanel::RouterInterfacesPanel(PrefixLength& prefixLength, QWidget* parent)
    : QWidget(parent) {
    Hostname_Router = new HostnameControls(QStringLiteral("LE_Hostname_Router"),
                                           QStringLiteral("CB_Enable"), this);
    Hostname_Router->setGeometry(12, 10, 330, 24);
    LE_Hostname_Router = Hostname_Router->Edit();
    CB_Enable = Hostname_Router->EnableBox();

    CB_InterfaceType = Combo("CB_InterfaceType", RouterInterfaceTypes(), {12, 46, 110, 24}, this);

    // The type combo has to exist first, since the numbers offered depend on the type it shows.
    CB_InterfaceNumber =
        Combo("CB_InterfaceNumber", RouterInterfaceNumbers(CB_InterfaceType->currentText()),
              {128, 46, 56, 24}, this);

    auto* ipLabel = new QLabel(QStringLiteral("IP: "), this);
    ipLabel->setGeometry(196, 46, 22, 24);
    editor_ = std::make_unique<InterfaceEditor>(
        InterfaceEditorNames{"ConfigRouter_IP", "ConfigRouter_SM", "CB_ConfigRouter_SM",
                             "LE_Description", "Button_AddInterface"},
        prefixLength, this);
    // This and the pointers taken from editor_ below are shortcuts to the editor's widgets, so the
    // editor has to be created before any of them is placed or connected.
    ConfigRouter_IP = editor_->ip;
    ConfigRouter_IP->setGeometry(218, 46, 150, 24);

    auto* smLabel = new QLabel(QStringLiteral("SM:"), this);
    smLabel->setGeometry(380, 46, 24, 24);
    ConfigRouter_SM = editor_->mask;
    ConfigRouter_SM->setGeometry(406, 46, 150, 24);

    CB_ConfigRouter_SM = editor_->maskCombo;
    CB_ConfigRouter_SM->setGeometry(562, 46, 60, 24);

    GB_DTEDCE = Named(new QGroupBox(this), "GB_DTEDCE");
    GB_DTEDCE->setGeometry(12, 76, 172, 34);
    // Both radio buttons are children of the group box, which makes them exclude each other and
    // lets them show and hide with it.
    RB_DTE = Named(new QRadioButton(QStringLiteral("DTE"), GB_DTEDCE), "RB_DTE");
    RB_DTE->setGeometry(10, 8, 60, 20);
    // Checking the button in code does not emit clicked, so this leaves DCEMode untouched.
    RB_DTE->setChecked(true);
    RB_DCE = Named(new QRadioButton(QStringLiteral("DCE"), GB_DTEDCE), "RB_DCE");
    RB_DCE->setGeometry(90, 8, 60, 20);

    // The clock-rate label and combo are children of the panel, not of the group box, so hiding
    // the box does not hide them; ShowClockRate handles them separately.
    Label_ClockRate = Named(new QLabel(QStringLiteral("CR:"), this), "Label_ClockRate");
    Label_ClockRate->setToolTip(QStringLiteral("Clock Rate"));
    Label_ClockRate->setGeometry(196, 82, 24, 24);
    CB_ClockRate = Combo("CB_ClockRate", {QStringLiteral(" 56000"), QStringLiteral(" 64000")},
                         {222, 82, 90, 24}, this);

    LE_Description = editor_->description;
    LE_Description->setGeometry(12, 118, 400, 24);

    CB_NoShut = Named(new QCheckBox(QStringLiteral("no shut"), this), "CB_NoShut");
    CB_NoShut->setGeometry(424, 118, 80, 24);

    Button_AddInterface = editor_->addButton;
    Button_AddInterface->setGeometry(516, 118, 106, 24);
    // Tab goes through the editor as it reads: the serial controls before the description.
    setTabOrder(CB_ClockRate, LE_Description);
    setTabOrder(LE_Description, CB_NoShut);
    setTabOrder(CB_NoShut, Button_AddInterface);

    LV_Interfaces =
        new CheckedList(QStringLiteral("LV_Interfaces"),
                        {QStringLiteral("int"), QStringLiteral("IP"), QStringLiteral("SM"),
                         QStringLiteral("Speed"), QStringLiteral("Description"), QString()},
                        this);
    LV_Interfaces->SetColumnWidths({60, 100, 100, 55, 130});
    // Its headers take clicks, though nothing sorts.
    LV_Interfaces->header()->setSectionsClickable(true);
    LV_Interfaces->setGeometry(12, 152, 560, 238);
    LV_Interfaces->SetDeleteItem(QStringLiteral("PopupMenu_Interface"),
                                 QStringLiteral("DeleteInterface1"),
                                 QStringLiteral("Delete Interface"),
                                 QStringLiteral("You MUST select an interface to delete it !"));
    const QString sampleMask = QStringLiteral("255.255.255.0");
    // The first element names std::pair, which fixes the element type for the bare braces after
    // it. Each sample row gets the same mask and leaves speed, description and no-shut empty.
    for (const auto& [name, ip] : {std::pair{"l0", "1.1.1.1"},
                                   {"l1", "2.2.2.2"},
                                   {"s0", "156.36.32.2"},
                                   {"s1", "156.32.35.36"},
                                   {"e0", "10.20.30.2"}})
        LV_Interfaces->AddRow(
            {QLatin1String(name), QLatin1String(ip), sampleMask, QString(), QString(), QString()});

    Button_CheckAll =
        Button(QStringLiteral("Check All"), "Button_CheckAll", {582, 152, 92, 24}, this);
    Button_UncheckAll =
        Button(QStringLiteral("Uncheck All"), "Button_UncheckAll", {582, 182, 92, 24}, this);

    Image_Router = Named(new QLabel(this), "Image_Router");
    Image_Router->setToolTip(QStringLiteral("Router 2600"));
    Image_Router->setPixmap(RouterPicture(QSize(92, 92)));
    Image_Router->setGeometry(582, 250, 92, 92);

    using P = RouterInterfacesPanel;
    connect(LE_Hostname_Router, &LabeledEdit::TextChanged, this,
            Guard(this, &P::LE_Hostname_RouterChange));
    // The activated signal covers picks by the user only. Code that changes the type combo must
    // call CB_InterfaceTypeChange itself to keep the numbers and serial controls in step.
    connect(CB_InterfaceType, &QComboBox::activated, this, Guard(this, &P::CB_InterfaceTypeChange));
    connect(RB_DCE, &QRadioButton::clicked, this, Guard(this, &P::RB_DCEClick));
    connect(RB_DTE, &QRadioButton::clicked, this, Guard(this, &P::RB_DTEClick));
    connect(CB_ClockRate, &QComboBox::activated, this, Guard(this, &P::CB_ClockRateChange));
    connect(CB_ConfigRouter_SM, &QComboBox::activated, this,
            Guard(this, &P::CB_ConfigRouter_SMChange));
    connect(ConfigRouter_IP, &IPAddressEdit::Changed, this, Guard(this, &P::ConfigRouter_IPChange));
    connect(ConfigRouter_SM, &IPAddressEdit::Changed, this, Guard(this, &P::ConfigRouter_SMChange));
    connect(LE_Description, &LabeledEdit::TextChanged, this, Guard(this, &P::LE_DescriptionChange));
    connect(LE_Description, &LabeledEdit::LabelClicked, this,
            Guard(this, &P::LE_DescriptionSubLabelClick));
    connect(CB_NoShut, &QCheckBox::clicked, this, Guard(this, &P::CB_NoShutClick));
    connect(Button_AddInterface, &QPushButton::clicked, this,
            Guard(this, &P::Button_AddInterfaceClick));
    connect(Button_CheckAll, &QPushButton::clicked, this, Guard(this, &P::Button_CheckAllClick));
    connect(Button_UncheckAll, &QPushButton::clicked, this,
            Guard(this, &P::Button_UncheckAllClick));

    // Both start hidden, in line with the DTE button being the one checked above.
    ShowDTEDCE(false);
    ShowClockRate(false);
}

std::optional<QString> RouterInterfacesPanel::Hostname() const {
    return Hostname_Router->Hostname();
}

QList<RouterInterfaceRow> RouterInterfacesPanel::CheckedInterfaces() const {
    QList<RouterInterfaceRow> rows;
    // Reserves for all rows, an upper limit on the checked ones; the result keeps the order of the
    // list.
    rows.reserve(LV_Interfaces->RowCount());
    for (const CheckedListRecord& record : LV_Interfaces->Records())
        if (record.checked)
            rows << RouterInterfaceRow::fromCells(record.cells);
    return rows;
}

void RouterInterfacesPanel::LE_Hostname_RouterChange() {
    Hostname_Router->FollowEdit();
}

void RouterInterfacesPanel::CB_InterfaceTypeChange() {
    const QString type = CB_InterfaceType->currentText();
    const QStringList numbers = RouterInterfaceNumbers(type);
    // A type without numbers leaves the number choice and the serial mode as they were, instead of
    // emptying the combo.
    if (numbers.isEmpty())
        return;
    CB_InterfaceNumber->clear();
    CB_InterfaceNumber->addItems(numbers);
    SetSerialMode(type == QLatin1String("Serial"));
    CB_InterfaceNumber->setCurrentIndex(0);
}

void RouterInterfacesPanel::SetSerialMode(bool serial) {
    // Moving between two types that are not serial changes nothing here, so the controls are
    // touched only when the mode really flips.
    if (SerialMode == serial)
        return;
    SerialMode = serial;
    ShowDTEDCE(SerialMode);
    // DCEMode survives a change of type. With DCE picked, leaving "Serial" hides the box and the
    // rate, and coming back shows both again. With DTE picked the rate is already hidden, so it
    // needs no call.
    if (DCEMode)
        ShowClockRate(SerialMode);
}

void RouterInterfacesPanel::ShowDTEDCE(bool show) {
    ShowAndEnable(GB_DTEDCE, show);
}

void RouterInterfacesPanel::ShowClockRate(bool show) {
    ShowAndEnable({Label_ClockRate, CB_ClockRate}, show);
}

void RouterInterfacesPanel::RB_DCEClick() {
    // Visibility and flag change together: SetSerialMode later relies on DCEMode to decide whether
    // the rate comes back with the box.
    ShowClockRate(true);
    DCEMode = true;
}

void RouterInterfacesPanel::RB_DTEClick() {
    ShowClockRate(false);
    DCEMode = false;
}

// The rate is read from the combo when the interface is added.
void RouterInterfacesPanel::CB_ClockRateChange() {}

void RouterInterfacesPanel::CB_ConfigRouter_SMChange() {
    editor_->MaskChoiceChange();
}

void RouterInterfacesPanel::ConfigRouter_IPChange() {
    editor_->FollowAddress();
}

void RouterInterfacesPanel::ConfigRouter_SMChange() {
    editor_->FollowAddress();
}

void RouterInterfacesPanel::LE_DescriptionChange() {
    editor_->FollowDescription();
}

void RouterInterfacesPanel::LE_DescriptionSubLabelClick() {
    LE_Description->setText(QString());
}

void RouterInterfacesPanel::CB_NoShutClick() {
    // Adding an interface reads this flag, not the check box. Since setChecked does not emit
    // clicked, code that sets the box must update the flag as well.
    InterfaceNoShut = CB_NoShut->isChecked();
}

// The clock rate needs both flags because DCEMode can stay true after the type has left "Serial";
// SerialMode is then false and the speed cell stays empty. The fields filled here persist in the
// controls, as nothing is reset after the row is added.
void RouterInterfacesPanel::Button_AddInterfaceClick() {
    // The row's description is this edit's own text; the placeholder is no description.
    const InterfaceCells cells = editor_->Cells(InterfaceNoShut);
    // A serial DCE link records the rate the combo shows, picked or not.
    const QString clockRate = SerialMode && DCEMode ? ComboItemValue(CB_ClockRate) : QString();
    // The values follow the field order of RouterInterfaceRow, which its cells() keeps and the
    // list's column headings match: name, IP, mask, speed, description, no-shut.
    const RouterInterfaceRow row{
        RouterInterfaceName(CB_InterfaceType->currentText(), CB_InterfaceNumber->currentText()),
        cells.ip,
        cells.mask,
        clockRate,
        cells.description,
        cells.noShut};
    LV_Interfaces->AddRow(row.cells());
}

// The checks decide which interfaces reach the script and the choices of other sections. Those
// sections read them when their set-up runs, so a change here does not update their panels at
// once.
void RouterInterfacesPanel::Button_CheckAllClick() {
    LV_Interfaces->CheckAll();
}

void RouterInterfacesPanel::Button_UncheckAllClick() {
    LV_Interfaces->UncheckAll();
}
