#include "devices/script_builder.h"

#include "devices/device_script_source.h"
#include "devices/script_lines.h"

QStringList BuildScript(DeviceScriptSource* device) {
    QStringList lines;
    if (device)
        device->AppendDeviceScript(lines);
    AppendTrailer(lines);
    return lines;
}
