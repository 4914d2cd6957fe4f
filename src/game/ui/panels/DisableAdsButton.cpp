#include "game/ui/panels/DisableAdsButton.h"

#include "engine/core/Numbers.h"
#include "game/ads/AdManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void DisableAdsButton::activate() {
    refreshPrice();
    PanelController::activate();
}

void DisableAdsButton::update() {
    if (_view) {
        refreshPrice();
    }
}

bool DisableAdsButton::isPanelAllowed() const {
    return AdManager::isDisableButtonAvailable();
}

void DisableAdsButton::viewTouchHandler() {
    AdManager::onDisableButton(callback(this, [this] { destroy(); }));
}

void DisableAdsButton::refreshPrice() {
    if (_view && _view->getTextFieldByName(PRICE)) {
        _view->updateElementText(PRICE, numberToString(AdManager::disableAdPrice()));
    }
}

} // namespace skyrowan
