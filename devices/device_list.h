#pragma once
// The devices the program configures, in the order of the device menu and of the view panels.

#include <memory>
#include <vector>

class DeviceDescription;
class QWidget;
struct PrefixLength;

std::vector<std::unique_ptr<DeviceDescription>> MakeDevices(QWidget* window,
                                                            PrefixLength& prefixLength);
