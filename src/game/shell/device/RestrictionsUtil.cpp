/*
 * Looks for a device's model and name in a fixed list, ignoring case, and keeps a match in the
 * game's context so that later calls answer at once. A miss is not kept, so the next call searches
 * the list again.
 */
#include "game/shell/device/RestrictionsUtil.h"

#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"

namespace skyrowan {
namespace {

constexpr std::string_view RESTRICTED_DEVICES[] = {
    "ZenPad Z10", "P00I",    "ZT500KL",           "LG K7",        "LG-AS330",        "LG-K330",
    "LGMS330",    "LG-X210", "Galaxy Tab S2 9.7", "gts210vewifi", "gts210vewifichn",
};

/// Whether the game in play found the device on the list of those that may not notify.
struct Restriction {
    bool isRestricted = false;
};

Restriction& restriction() {
    return context().one<Restriction>();
}

// Both texts must come in lower case, as the entries are lowered here. An entry matches as a part
// of the text: a name "asus_p00i" is caught by "P00I".
void restrictIfListed(const std::string& model, const std::string& name) {
    for (const std::string_view device : RESTRICTED_DEVICES) {
        const std::string entry = StringUtils::toLowerCase(device);
        if (StringUtils::contains(model, entry) || StringUtils::contains(name, entry)) {
            // Set before the report, so that the device stays restricted even if tracking throws.
            restriction().isRestricted = true;
            context().get<Tracking>().trackNotificationsRestriction(name, model, entry);
            return;
        }
    }
}

} // namespace

bool RestrictionsUtil::isNotificationsModuleRestricted(std::string_view deviceModel, std::string_view deviceName) {
    if (restriction().isRestricted) {
        return true;
    }
    try {
        restrictIfListed(StringUtils::toLowerCase(deviceModel), StringUtils::toLowerCase(deviceName));
    } catch (const std::exception& error) {
        Log::error("RestrictionsUtil isNotificationsModuleRestriced", error.what());
    }
    return restriction().isRestricted;
}

} // namespace skyrowan
