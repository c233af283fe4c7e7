#pragma once
// The script builder's frame: a new list of lines, the part of the device named by the device
// word ("router", "ap", "switch"; exact), then the trailer. A word that names no device gives
// the trailer alone.

#include <QString>
#include <QStringList>

class DeviceScriptSource;

struct DeviceScriptSources {
    DeviceScriptSource* router = nullptr;
    DeviceScriptSource* ap = nullptr;
    DeviceScriptSource* sw = nullptr;
};

QStringList BuildScript(const QString& currentDevice, const DeviceScriptSources& sources);
