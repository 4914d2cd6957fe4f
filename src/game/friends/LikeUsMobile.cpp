/*
 * Wraps the dialog's life around two calls to the hosting page: activate sends "likeUs" with the
 * arguments a subclass may override, and hide sends "hideLikeUs". Both are skipped when no page
 * bridge is available.
 */
#include "game/friends/LikeUsMobile.h"

#include "engine/host/PageBridge.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

void LikeUsMobile::prepareToShow(Handler readyHandler, Handler hideHandler, const Value& params) {
    DisplayManager::setFullscreen(false);
    DialogMobile::prepareToShow(std::move(readyHandler), std::move(hideHandler), params);
}

std::vector<std::string> LikeUsMobile::closingButtons() const {
    return {"interactiveLayer.buttonClose", "interactiveLayer.buttonMain"};
}

void LikeUsMobile::activate() {
    // Without a view neither the taps nor the page call happen, but the base activation still
    // runs.
    if (_view) {
        for (const std::string& button : closingButtons()) {
            closeOnTap(button);
        }
        if (PageBridge::available()) {
            PageBridge::call("likeUs", likeUsArguments());
        }
    }
    DialogMobile::activate();
}

void LikeUsMobile::hide() {
    if (PageBridge::available()) {
        PageBridge::call("hideLikeUs");
    }
    DialogMobile::hide();
}

void LikeUsExternalGame::construct(const std::string& gameType) {
    LikeUsMobile::construct(gameType);
}

} // namespace skyrowan
