#pragma once
// The route editor's presets: each route type puts its own network and mask into the two
// address edits (and "Default" locks them); the gateway belongs to no preset.

#include <QString>
#include <QStringList>
#include <optional>

struct RoutePreset {
    bool editable = true; // Enabled of IPAddress_Network and IPAddress_Mask
    QString network;
    QString mask;
};

// The items of CB_SelectRoute: "Static", "Default", "Dynamic".
QStringList RouteTypeItems();

// The preset of a route type, compared exactly; none for any other text.
std::optional<RoutePreset> RoutePresetFor(const QString& routeType);
