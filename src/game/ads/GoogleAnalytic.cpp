/*
 * Hands a category, an event and the player's ExternalID to a function of the host page, when
 * there is one.
 */
#include "game/ads/GoogleAnalytic.h"

#include "engine/host/PageBridge.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"

namespace skyrowan {

void GoogleAnalytic::send(const std::string& category, const std::string& event) {
    if (PageBridge::available()) {
        PageBridge::call("googleAnalitic", {"send", category, event, Frame::userModel()->ExternalID});
    }
}

} // namespace skyrowan
