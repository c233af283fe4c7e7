#include "devices/script_builder.h"

#include "devices/device_script_source.h"
#include "devices/script_lines.h"

QStringList BuildScript(const QString& currentDevice, const DeviceScriptSources& sources) {
    QStringList lines;
    if (currentDevice == QLatin1String("router") && sources.router)
        sources.router->AppendDeviceScript(lines);
    if (currentDevice == QLatin1String("ap") && sources.ap)
        sources.ap->AppendDeviceScript(lines);
    if (currentDevice == QLatin1String("switch") && sources.sw)
        sources.sw->AppendDeviceScript(lines);
    AppendTrailer(lines);
    return lines;
}
