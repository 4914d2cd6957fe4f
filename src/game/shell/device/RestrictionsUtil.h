#pragma once

#include <string_view>

namespace skyrowan {

/// Knows the devices on which notifications must stay off.
class RestrictionsUtil {
public:
    /// Once true, always true; the first match is reported to tracking.
    static bool isNotificationsModuleRestricted(std::string_view deviceModel, std::string_view deviceName);
};

} // namespace skyrowan
