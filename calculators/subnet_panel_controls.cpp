/*
 * Helpers that the subnet panels share. They hold no state: the caller passes in its own combos,
 * list and figures and keeps what comes back.
 */
#include "calculators/subnet_panel_controls.h"

#include "calculators/subnet_list_view.h"
#include "calculators/subnet_listing.h"
#include "platform/combo_value.h"
#include "platform/desktop_services.h"
#include "platform/labeled_edit.h"
#include "platform/panel_parts.h"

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

// Filling maskCombo from code does not emit the activated signal that the panels listen to, so the
// caller must run its own prefix handler afterwards to bring its figures up to date.
QString PickClass(const QComboBox* classCombo, QComboBox* maskCombo) {
    const QString netClass = NetClassOfItem(ComboItemValue(classCombo));
    parts::ReplaceItems(maskCombo, PrefixItems(netClass));
    return netClass;
}

LabeledEdit* FigureEdit(const QString& caption, const char* name, QWidget* parent) {
    auto* edit = new LabeledEdit(caption, parent, 110);
    edit->setObjectName(QLatin1String(name));
    edit->Edit()->setReadOnly(true);
    return edit;
}

bool ListSubnetsIn(SubnetListView* list, quint32 address, const SubnetFigures& figures,
                   QWidget* window) {
    // Cleared first, so that a refusal does not leave the rows of an earlier listing on show.
    list->ClearRows();
    SubnetListing listing = ListSubnets(address, figures);
    if (listing.Refused) {
        Desktop().ShowWarning(window, TooManySubnetsText());
        return false;
    }
    // The rows are moved, not copied, so listing.Rows must not be read after this.
    list->SetRows(std::move(listing.Rows));
    return true;
}

} // namespace calc
