/*
 * Creates the shared address controls under the caller's names and holds the reactions to their
 * changes, which the owning panel must connect. A mask choice goes through the shared prefix
 * digits into the mask edit, and the panel finally takes the row's texts from Cells. The widgets
 * are children of the given parent, which deletes them; this object just points at them.
 */
#include "devices/interface_editor.h"

#include "platform/address_arithmetic.h"
#include "platform/combo_value.h"
#include "platform/conversions.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/prefix_length.h"
#include "platform/single_line_validator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

InterfaceEditor::InterfaceEditor(const InterfaceEditorNames& names, PrefixLength& prefixLength,
                                 QWidget* parent)
    : prefixLength_(prefixLength) {
    ip = new IPAddressEdit(parent);
    ip->setObjectName(QLatin1String(names.ip));
    mask = new IPAddressEdit(parent);
    mask->setObjectName(QLatin1String(names.mask));
    // The mask of "/8", the first item of the combo, so edit and combo agree at the start.
    mask->setText(QStringLiteral("255.0.0.0"));
    maskCombo = new QComboBox(parent);
    maskCombo->setObjectName(QLatin1String(names.maskCombo));
    maskCombo->addItems(MaskPrefixItems());
    description = new LabeledEdit(QStringLiteral("Description:"), parent);
    description->setObjectName(QLatin1String(names.description));
    description->setText(DescriptionPlaceholder());
    // The description becomes a script line of its own.
    KeepSingleLine(description->Edit());
    addButton = new QPushButton(QStringLiteral("Add Interface"), parent);
    addButton->setObjectName(QLatin1String(names.addButton));
    addButton->setEnabled(false);
}

void InterfaceEditor::MaskChoiceChange() {
    prefixLength_.digits = ComboItemValue(maskCombo);
    if (StrToInt(prefixLength_.digits) >= 8)
        mask->setOctets(PrefixToMask(prefixLength_.digits));
}

void InterfaceEditor::FollowAddress() {
    addButton->setEnabled(ip->value() != 0 && mask->value() != 0);
}

void InterfaceEditor::FollowDescription() {
    // The placeholder is not empty, so a further change raised by this call ends at the test
    // above.
    if (description->text().isEmpty())
        description->setText(DescriptionPlaceholder());
}

InterfaceCells InterfaceEditor::Cells(bool noShut) const {
    return MakeInterfaceCells(ip->text(), mask->text(), description->text(), noShut);
}
