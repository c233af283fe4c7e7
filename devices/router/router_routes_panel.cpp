#include "devices/router/router_routes_panel.h"

#include "devices/checked_list.h"
#include "devices/router/routes.h"
#include "platform/guard.h"
#include "platform/ip_address_edit.h"
#include "platform/panel_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace parts;

namespace {

// The labels stand in one column left of the controls.
QLabel* ColumnLabel(const QString& text, const char* name, int top, QWidget* parent) {
    return Label(text, name, {8, top, 96, 24}, parent);
}

IPAddressEdit* AddressEdit(const char* name, const QString& text, int top, QWidget* parent) {
    auto* edit = Named(new IPAddressEdit(parent), name);
    edit->setText(text);
    edit->setGeometry(110, top, 150, 24);
    return edit;
}

} // namespace

RouterRoutesPanel::RouterRoutesPanel(QWidget* parent) : QWidget(parent) {
    Label_Route = ColumnLabel(QStringLiteral("Choose Route:"), "Label_Route", 8, this);
    CB_SelectRoute = Combo("CB_SelectRoute", RouteTypeItems(), {110, 8, 150, 24}, this);
    const RoutePreset start = *RoutePresetFor(CB_SelectRoute->currentText());
    Label_Network = ColumnLabel(QStringLiteral("Network:"), "Label_Network", 40, this);
    IPAddress_Network = AddressEdit("IPAddress_Network", start.network, 40, this);
    Label_Mask = ColumnLabel(QStringLiteral("Mask:"), "Label_Mask", 72, this);
    IPAddress_Mask = AddressEdit("IPAddress_Mask", start.mask, 72, this);
    Label_Gateway = ColumnLabel(QStringLiteral("Gateway:"), "Label_Gateway", 104, this);
    IPAddress_Gateway =
        AddressEdit("IPAddress_Gateway", QStringLiteral("200.200.200.34"), 104, this);
    Button_AddRoute =
        Button(QStringLiteral("Add Route"), "Button_AddRoute", {110, 138, 150, 24}, this);

    Label_Routes = ColumnLabel(QStringLiteral("Routes:"), "Label_Routes", 172, this);
    LV_Routes = new CheckedList(QStringLiteral("LV_Routes"),
                                {QStringLiteral("Type"), QStringLiteral("Network"),
                                 QStringLiteral("Mask"), QStringLiteral("Gateway")},
                                this);
    LV_Routes->SetColumnWidths({80, 130, 130});
    LV_Routes->setGeometry(8, 196, 560, 196);
    LV_Routes->SetDeleteItem(QStringLiteral("PM_Route"), QStringLiteral("DeleteRoute1"),
                             QStringLiteral("Delete Route"),
                             QStringLiteral("You MUST select a Route entry to delete it !"));

    using P = RouterRoutesPanel;
    connect(CB_SelectRoute, &QComboBox::activated, this, Guard(this, &P::CB_SelectRouteChange));
    connect(Button_AddRoute, &QPushButton::clicked, this, Guard(this, &P::Button_AddRouteClick));
}

QVector<Checked<RouteRow>> RouterRoutesPanel::RouteRows() const {
    return LV_Routes->Rows<RouteRow>();
}

void RouterRoutesPanel::CB_SelectRouteChange() {
    const auto preset = RoutePresetFor(CB_SelectRoute->currentText());
    if (!preset)
        return;
    IPAddress_Network->setEnabled(preset->editable);
    IPAddress_Network->setText(preset->network);
    IPAddress_Mask->setEnabled(preset->editable);
    IPAddress_Mask->setText(preset->mask);
}

void RouterRoutesPanel::Button_AddRouteClick() {
    const RouteRow route{CB_SelectRoute->currentText(), IPAddress_Network->text(),
                         IPAddress_Mask->text(), IPAddress_Gateway->text()};
    LV_Routes->AddRow(route.cells());
}
