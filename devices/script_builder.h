#pragma once
// The script builder's frame: a new list of lines, the part of the device (none when no device
// was chosen), then the trailer.

#include <QStringList>

class DeviceScriptSource;

QStringList BuildScript(DeviceScriptSource* device);
