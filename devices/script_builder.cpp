#include "devices/script_builder.h"

#include "devices/device_script_source.h"
#include "devices/script_lines.h"
#include "platform/single_line_text.h"

namespace {

// One pass over the line; without an early exit the loop is vectorised.
bool HasLineBreak(const QString& line) {
    const char16_t* text = reinterpret_cast<const char16_t*>(line.constData());
    const qsizetype size = line.size();
    bool found = false;
    for (qsizetype i = 0; i < size; ++i)
        found |= IsLineBreak(text[i]);
    return found;
}

} // namespace

QStringList BuildScript(DeviceScriptSource* device) {
    QStringList lines;
    if (device)
        device->AppendDeviceScript(lines);
    AppendTrailer(lines);
    // A script line is one line of the saved file, whatever text reached a row; its tabs stay.
    for (QString& line : lines)
        if (HasLineBreak(line))
            for (QChar& c : line)
                if (IsLineBreak(c.unicode()))
                    c = QLatin1Char(' ');
    return lines;
}
