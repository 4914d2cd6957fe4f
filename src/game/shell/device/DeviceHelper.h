/*
 * Answers each question about the device with a constant, so callers see the same mobile Android
 * device wherever the program runs.
 */
#pragma once

#include <string>

namespace skyrowan {

/// Names the device.
// TODO(shell): everything.
class DeviceHelper {
public:
    static std::string deviceUniqueID() { return "mac_unknown"; }
    static std::string deviceModel() { return "device_unknown"; }
    static std::string osName() { return "android"; }
    static bool isMobilePlatform() { return true; }
    static bool isMobileDevice() { return true; }
};

} // namespace skyrowan
