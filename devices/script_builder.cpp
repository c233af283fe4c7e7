#include "devices/script_builder.h"

#include "devices/device_script_source.h"
#include "devices/script_lines.h"

QStringList BuildScript(DeviceScriptSource* device) {
    QStringList lines;
    if (device)
        device->AppendDeviceScript(lines);
    AppendTrailer(lines);
    // A script line is one line of the saved file, whatever text reached a row.
    for (QString& line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            line.replace(QLatin1Char('\n'), QLatin1Char(' '))
                .replace(QLatin1Char('\r'), QLatin1Char(' '));
    return lines;
}
