#pragma once
// What the script builder needs of a device: its part of the script, read from the device's
// panels at the moment of the build.

#include <QStringList>

class DeviceScriptSource {
public:
    virtual ~DeviceScriptSource() = default;
    virtual void AppendDeviceScript(QStringList& lines) = 0;
};
