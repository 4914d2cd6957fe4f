#pragma once

#include <string>

namespace skyrowan {

/// Who and what the device is; each answer has a fallback for a service that is missing or fails.
class DeviceHelper {
public:
    static constexpr auto IOS = "ios";
    static constexpr auto ANDROID = "android";
    static constexpr auto WINDOWS = "windows";
    static constexpr auto OS_NAME_DEFAULT = "os_unknown";
    static constexpr auto DEVICE_MODEL_DEFAULT = "device_unknown";
    static constexpr auto MAC_DEFAULT = "mac_unknown";

    DeviceHelper() = delete;

    static void setup();
    /// A guest's identity; empty before `setup`.
    static const std::string& deviceUniqueID();
    static std::string macAddress();
    static const std::string& osName();
    static bool isMobilePlatform() { return osName() != WINDOWS; }
    static bool isMobileDevice();
    static std::string deviceModel();
    /// Such as "Android_9".
    static std::string osNameFull();

private:
};

} // namespace skyrowan
