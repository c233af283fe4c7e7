#pragma once
// The line shapes every device script is made of, the opening and the trailer.

#include <QString>
#include <QStringList>
#include <optional>

namespace ScriptShape {

// Between blocks: exactly one blank.
inline QString Separator() {
    return QStringLiteral(" ");
}
// A heading above a block.
inline QString Comment(const QString& text) {
    return QStringLiteral("   #     ") + text;
}
// Indentation: three blanks a level.
inline QString Level1(const QString& text) {
    return QStringLiteral("   ") + text;
}
inline QString Level2(const QString& text) {
    return QStringLiteral("      ") + text;
}
inline QString Level3(const QString& text) {
    return QStringLiteral("         ") + text;
}

} // namespace ScriptShape

// "enable", "configure terminal" and, when the device has one, its hostname line.
void AppendOpening(QStringList& lines, const std::optional<QString>& hostname);

// Ends every script of every device.
void AppendTrailer(QStringList& lines);
