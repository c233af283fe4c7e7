#include "devices/script_builder.h"

#include "devices/device_script_source.h"
#include "devices/script_lines.h"
#include "platform/single_line_text.h"

#include <cstring>

namespace {

// Whether the line holds a character at or below CR or above U+0084, the ranges every line
// break lies in. Four characters are tested at a time as the 16-bit lanes of a 64-bit word
// (a lane below 0x0E, or above 0x84, sets its top bit in the result; neither test misses a
// lane), so a script's lines cost a fraction of a look at each character.
bool MayHoldLineBreak(const QString& line) {
    constexpr quint64 kOnes = 0x0001000100010001ull;
    constexpr quint64 kTops = 0x8000800080008000ull;
    const char16_t* text = reinterpret_cast<const char16_t*>(line.constData());
    const qsizetype size = line.size();
    qsizetype i = 0;
    quint64 found = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 x;
        std::memcpy(&x, text + i, sizeof x);
        const quint64 below = (x - kOnes * 0x0E) & ~x;
        const quint64 above = (x + kOnes * (0x7FFF - 0x84)) | x;
        found |= (below | above) & kTops;
    }
    for (; i < size; ++i)
        found |= quint64(text[i] <= u'\r' || text[i] > u'\x84');
    return found != 0;
}

bool HasLineBreak(const QString& line) {
    if (!MayHoldLineBreak(line))
        return false;
    for (const QChar c : line)
        if (IsLineBreak(c.unicode()))
            return true;
    return false;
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
