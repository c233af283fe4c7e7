/*
 * Appends the lines that the device scripts share to the caller's list, after whatever it already
 * holds.
 */
#include "devices/script_lines.h"

void AppendOpening(QStringList& lines, const std::optional<QString>& hostname) {
    lines << QStringLiteral("enable") << QStringLiteral("configure terminal");
    if (hostname)
        lines << ScriptShape::Level1(QStringLiteral("hostname ") + *hostname);
}

void AppendCheckedCommands(QStringList& lines, const QVector<Checked<OTHCommandRow>>& commands) {
    for (qsizetype i = 0; i < commands.size(); ++i) {
        if (!commands.at(i).checked)
            continue;
        lines << commands.at(i).row.command;
        // The row's place in the whole list decides, not the checks after it: with two rows, the
        // first checked and the second not, a separator still follows the first.
        if (i + 1 < commands.size())
            lines << ScriptShape::Separator();
    }
}

void AppendTrailer(QStringList& lines) {
    lines << ScriptShape::Separator() << ScriptShape::Separator() << QStringLiteral("/**")
          << QStringLiteral(" *\t\tconfiguration provided by Veyo NOSKA QTV v.5")
          << QStringLiteral(" */");
}
