#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// Puts this build's platform folder into data paths.
class PlatformPathHelper {
public:
    static constexpr std::string_view PLATFORM_PLACEHOLDER = "{p}";

    static constexpr std::string_view platformPathComponent() { return "android"; }
    static std::string insertPlatformToURL(std::string_view url);
};

/// Replaces every "{p}" by the platform folder.
inline std::string insertPlatformToURL(std::string_view url) {
    return PlatformPathHelper::insertPlatformToURL(url);
}

} // namespace skyrowan
