#pragma once
// The script builder's frame: a new list of lines, the part of the device (none when no device
// was chosen), then the trailer. Every line is one line: a line break that reached a row's
// text becomes a blank.

#include <QStringList>

class DeviceScriptSource;

QStringList BuildScript(DeviceScriptSource* device);
