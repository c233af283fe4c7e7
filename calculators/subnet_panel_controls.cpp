#include "calculators/subnet_panel_controls.h"

#include "platform/labeled_edit.h"

#include <QComboBox>
#include <QLineEdit>

namespace calc {

QComboBox* ClassCombo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems({QStringLiteral("A [0 - 126]"), QStringLiteral("B [128 - 191]"),
                     QStringLiteral("C [192 - 223]")});
    combo->setCurrentIndex(0);
    return combo;
}

LabeledEdit* FigureEdit(const QString& caption, const char* name, QWidget* parent) {
    auto* edit = new LabeledEdit(caption, parent, 110);
    edit->setObjectName(QLatin1String(name));
    edit->Edit()->setReadOnly(true);
    return edit;
}

} // namespace calc
