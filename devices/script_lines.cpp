#include "devices/script_lines.h"

void AppendOpening(QStringList& lines, const std::optional<QString>& hostname) {
    lines << QStringLiteral("enable") << QStringLiteral("configure terminal");
    if (hostname)
        lines << ScriptShape::Level1(QStringLiteral("hostname ") + *hostname);
}

void AppendTrailer(QStringList& lines) {
    lines << ScriptShape::Separator() << ScriptShape::Separator() << QStringLiteral("/**")
          << QStringLiteral(" *\t\tconfiguration provided by Veyo NOSKA QTV v.5")
          << QStringLiteral(" */");
}
