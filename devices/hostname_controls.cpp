/*
 * Puts the edit and its box in one row and works out the hostname from both when asked. The
 * constructor does not connect the edit's change signal, so the owner has to call FollowEdit.
 */
#include "devices/hostname_controls.h"

#include "platform/labeled_edit.h"

#include <QCheckBox>
#include <QHBoxLayout>

HostnameControls::HostnameControls(const QString& editName, const QString& boxName, QWidget* parent)
    : QWidget(parent), edit_(new LabeledEdit(QStringLiteral("Hostname:"), this)),
      box_(new QCheckBox(QStringLiteral("Enable"), this)) {
    edit_->setObjectName(editName);
    box_->setObjectName(boxName);
    box_->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(box_);
}

std::optional<QString> HostnameControls::Hostname() const {
    // Emptying the edit disables the box but leaves it checked, so the text is tested as well.
    if (box_->isChecked() && !edit_->text().isEmpty())
        return edit_->text();
    return std::nullopt;
}

void HostnameControls::FollowEdit() {
    box_->setEnabled(!edit_->text().isEmpty());
}
