#pragma once
// The line shapes every device script is made of, the opening, the checked-commands tail and
// the trailer: no device script writes a line shape of its own.

#include "devices/checked_row.h"
#include "devices/oth_command_row.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace ScriptShape {

// Each shape takes a text or a joining of texts (QStringBuilder) and makes the line in one
// allocation.

// Between blocks: exactly one blank.
inline QString Separator() {
    return QStringLiteral(" ");
}
// A heading above a block.
template <class Text> QString Comment(const Text& text) {
    return QLatin1String("   #     ") + text;
}
// Indentation: three blanks a level.
template <class Text> QString Level1(const Text& text) {
    return QLatin1String("   ") + text;
}
template <class Text> QString Level2(const Text& text) {
    return QLatin1String("      ") + text;
}
template <class Text> QString Level3(const Text& text) {
    return QLatin1String("         ") + text;
}

} // namespace ScriptShape

// "enable", "configure terminal" and, when the device has one, its hostname line.
void AppendOpening(QStringList& lines, const std::optional<QString>& hostname);

// The checked rows of a device's command list, each as it stands, with a separator after each
// but the list's last row.
void AppendCheckedCommands(QStringList& lines, const QVector<Checked<OTHCommandRow>>& commands);

// Ends every script of every device.
void AppendTrailer(QStringList& lines);
