/*
 * Swaps the placeholder in a path for the platform folder: "images/{p}/ui" becomes
 * "images/android/ui".
 */
#include "foundation/config/PlatformPathHelper.h"

#include "foundation/utils/StringUtils.h"

namespace skyrowan {

std::string PlatformPathHelper::insertPlatformToURL(std::string_view url) {
    return StringUtils::replaceAll(url, PLATFORM_PLACEHOLDER, platformPathComponent());
}

} // namespace skyrowan
