/*
 * Builds the command combo, its buttons and the checked list at fixed positions, then moves the
 * combo's text into the list as a row. The constructor connects none of its buttons, so a derived
 * panel has to link them to AddCommand and to the list's own check methods. Rows live in the list
 * alone; CommandRows converts them afresh on each call.
 */
#include "devices/oth_commands_panel.h"

#include "devices/checked_list.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

OTHCommandsPanel::OTHCommandsPanel(const OTHCommandsNames& names, const QStringList& items,
                                   QWidget* parent)
    : QWidget(parent) {
    auto* comboLabel = new QLabel(names.comboCaption, this);
    comboLabel->setGeometry(8, 8, 300, 18);
    commands_ = new QComboBox(this);
    commands_->setObjectName(QLatin1String(names.combo));
    commands_->addItems(items);
    commands_->setGeometry(8, 28, 440, 24);
    addButton_ = new QPushButton(QStringLiteral("Add OTH Command >>"), this);
    addButton_->setObjectName(QLatin1String(names.addButton));
    addButton_->setGeometry(456, 28, 150, 24);

    auto* listLabel = new QLabel(QStringLiteral("Commands:"), this);
    listLabel->setGeometry(8, 62, 300, 18);
    // One column, matching the single cell that OTHCommandRow writes and reads.
    list_ = new CheckedList(QLatin1String(names.list), {QStringLiteral("Command")}, this);
    list_->setGeometry(8, 82, 560, 308);
    // This call creates the pop-up menu; without it the list would have no Delete item.
    list_->SetDeleteItem(QLatin1String(names.menu), QLatin1String(names.deleteItem),
                         QStringLiteral("Delete Command"),
                         QStringLiteral("You MUST select a CMD entry to delete it !"));
    checkAll_ = new QPushButton(QStringLiteral("Check All"), this);
    checkAll_->setObjectName(QLatin1String(names.checkAll));
    checkAll_->setGeometry(576, 82, 100, 24);
    uncheckAll_ = new QPushButton(QStringLiteral("Uncheck All"), this);
    uncheckAll_->setObjectName(QLatin1String(names.uncheckAll));
    uncheckAll_->setGeometry(576, 112, 100, 24);
}

QVector<Checked<OTHCommandRow>> OTHCommandsPanel::CommandRows() const {
    return list_->Rows<OTHCommandRow>();
}

void OTHCommandsPanel::AddCommand() {
    // Goes through OTHCommandRow, so the cell order stays defined in one place. Nothing here looks
    // for an equal row first, so adding the same command twice asks for two rows.
    list_->AddRow(OTHCommandRow{commands_->currentText()}.cells());
}
