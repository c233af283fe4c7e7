/*
 * Lists the route types and gives the network and mask each starts with; the names in both
 * functions must match letter for letter, or a listed type finds no preset.
 */
#include "devices/router/routes.h"

QStringList RouteTypeItems() {
    return {QStringLiteral("Static"), QStringLiteral("Default"), QStringLiteral("Dynamic")};
}

std::optional<RoutePreset> RoutePresetFor(const QString& routeType) {
    if (routeType == QLatin1String("Static"))
        return RoutePreset{true, QStringLiteral("16.16.16.0"), QStringLiteral("255.255.255.0")};
    if (routeType == QLatin1String("Default"))
        return RoutePreset{false, QStringLiteral("0.0.0.0"), QStringLiteral("0.0.0.0")};
    if (routeType == QLatin1String("Dynamic"))
        return RoutePreset{true, QStringLiteral("10.10.10.96"), QStringLiteral("255.255.255.240")};
    return std::nullopt;
}
