/*
 * Creates the router, access point and switch descriptions and passes their ownership to the
 * caller. Router and switch receive the same PrefixLength object, so it is shared between them;
 * the access point takes none.
 */
#include "devices/device_list.h"

#include "devices/access_point/access_point_device.h"
#include "devices/router/router_device.h"
#include "devices/switch/switch_device.h"

std::vector<std::unique_ptr<DeviceDescription>> MakeDevices(QWidget* window,
                                                            PrefixLength& prefixLength) {
    std::vector<std::unique_ptr<DeviceDescription>> devices;
    devices.push_back(std::make_unique<RouterDevice>(window, prefixLength));
    devices.push_back(std::make_unique<AccessPointDevice>(window));
    devices.push_back(std::make_unique<SwitchDevice>(window, prefixLength));
    return devices;
}
